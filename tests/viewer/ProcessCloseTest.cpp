// The viewer run as a program of its own, with its real message boxes: SIGTERM, SIGINT and
// "ebkview --close" from another process end it whatever box is open.
#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <fstream>

#include "ViewerFixture.h"

namespace viewertest {
namespace {

QString ViewerProgram() {
  const char* buildDir = std::getenv("EBK_BUILD_DIR");
  return QString::fromUtf8(buildDir != nullptr ? buildDir : ".") + "/src/viewer/ebkview";
}

// The albums whose start leaves a message box open.
std::filesystem::path EmptyAlbum() {
  const std::filesystem::path file = TestDirectory() / "empty.ebk";
  std::ofstream(file, std::ios::binary | std::ios::trunc);
  return file;
}

std::filesystem::path AlbumWithBrokenPage(int page, bool autoTurn) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = autoTurn ? 1 : 0;
  content.pages[static_cast<size_t>(page)].records.push_back(
      album::RecordContent{"otImage", {'T', 'P', 'F', '1'}});
  return WriteAlbum(content, "broken-" + std::to_string(page) + (autoTurn ? "-auto" : "") + ".ebk");
}

class ProcessCloseTest : public ViewerTest {
 protected:
  // Runs "ebkview album" in a temporary folder of its own and waits until its message box opens.
  void StartViewer(const std::filesystem::path& album, const std::string& folder) {
    environment_ = QProcessEnvironment::systemEnvironment();
    const std::filesystem::path temp = TestDirectory() / folder;
    std::filesystem::create_directories(temp);
    environment_.insert(QStringLiteral("TMPDIR"), QString::fromStdString(temp.string()));
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment_.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment_.insert(QStringLiteral("EBKVIEW_DEBUG"), QStringLiteral("1"));
    viewer_.setProcessEnvironment(environment_);
    viewer_.start(ViewerProgram(), {QString::fromStdString(album.string())});
    ASSERT_TRUE(viewer_.waitForStarted()) << ViewerProgram().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          stderr_ += viewer_.readAllStandardError();
          return stderr_.contains("ebkview: message:") || viewer_.state() == QProcess::NotRunning;
        },
        60000));
    ASSERT_TRUE(stderr_.contains("ebkview: message:")) << stderr_.toStdString();
    ASSERT_EQ(viewer_.state(), QProcess::Running) << "the box keeps the program running";
  }

  void SendClose() {
    QProcess sender;
    sender.setProcessEnvironment(environment_);
    sender.start(ViewerProgram(), {QStringLiteral("--close")});
    ASSERT_TRUE(sender.waitForFinished(60000));
    EXPECT_EQ(sender.exitCode(), 0) << sender.readAllStandardError().toStdString();
  }

  void StopViewer() {
    if (viewer_.state() != QProcess::NotRunning) {
      viewer_.kill();
      viewer_.waitForFinished();
    }
    stderr_.clear();
  }

  void TearDown() override {
    StopViewer();
    ViewerTest::TearDown();
  }

  QProcessEnvironment environment_;
  QProcess viewer_;
  QByteArray stderr_;
};

TEST_F(ProcessCloseTest, RequestsEndTheProgramWhileAMessageBoxIsOpen) {
  struct Album {
    const char* box;
    std::filesystem::path file;
    int exitCode;  // 1: no album could be read
  };
  const std::vector<Album> albums = {
      {"start-up error", EmptyAlbum(), 1},
      {"page error at start", AlbumWithBrokenPage(1, false), 0},
      {"page error of an automatic turn", AlbumWithBrokenPage(3, true), 0},
  };
  const std::vector<std::pair<const char*, int>> requests = {
      {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"--close", 0}};
  int run = 0;
  for (const Album& album : albums) {
    for (const auto& [request, signal] : requests) {
      SCOPED_TRACE(std::string(album.box) + ", " + request);
      StartViewer(album.file, "close-" + std::to_string(run++));
      if (HasFatalFailure()) return;
      if (signal != 0) {
        ASSERT_EQ(kill(static_cast<pid_t>(viewer_.processId()), signal), 0);
      } else {
        SendClose();
      }
      EXPECT_TRUE(viewer_.waitForFinished(60000)) << "still running with its box open";
      EXPECT_EQ(viewer_.exitStatus(), QProcess::NormalExit) << "ended by itself, not by the signal";
      EXPECT_EQ(viewer_.exitCode(), album.exitCode);
      StopViewer();
    }
  }
}

}  // namespace
}  // namespace viewertest
