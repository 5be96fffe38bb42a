// The viewer run as a program of its own, with its real message boxes and, where one is installed,
// the real window system: SIGTERM, SIGINT and "ebkview --close" from another process end it
// whatever box is open and whatever it is doing, and a start that turns by itself never crashes.
#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <fstream>

#include "FlashFixture.h"
#include "ViewerFixture.h"
#include "swf/MovingShapes.h"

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

// An album that turns by itself at its first activation, from the first spread onto a page with a
// Flash movie (page 3, which the turn shows).
std::filesystem::path AutoTurnOntoFlashAlbum() {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 1;
  for (const auto& r :
       FlashRecords("Movie", {u"C:\\movies\\shapes.swf"}, swf::MakeMovingShapesMovie(swf::DemoMoviePlan())))
    content.pages[3].records.push_back(r);
  return WriteAlbum(content, "auto-onto-flash.ebk");
}

// An X server of the test's own (Xvfb), for the faults that only the real window system shows.
class XServer {
 public:
  XServer() {
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1366x768x24")});
    server_.start();
    if (!server_.waitForStarted(10000)) return;
    // The server writes its display number once it takes connections.
    QByteArray out;
    // What was read is looked at below, whether or not the wait ran out.
    (void)QTest::qWaitFor(
        [&] {
          out += server_.readAllStandardOutput();
          return out.contains('\n') || server_.state() == QProcess::NotRunning;
        },
        20000);
    if (out.contains('\n')) display_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
  }
  ~XServer() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
  }
  // Empty when no server could be started here.
  const QString& Display() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

class ProcessCloseTest : public ViewerTest {
 protected:
  // Runs "ebkview album" in a temporary folder of its own and waits until it writes `marker` on
  // standard error (its debugging notes: an open box, a turn, a page on show). An empty
  // `display` runs it offscreen, otherwise on that X server.
  void StartViewer(const std::filesystem::path& album, const std::string& folder,
                   const QByteArray& marker = "ebkview: message:", const QString& display = {}) {
    environment_ = QProcessEnvironment::systemEnvironment();
    const std::filesystem::path temp = TestDirectory() / folder;
    std::filesystem::create_directories(temp);
    environment_.insert(QStringLiteral("TMPDIR"), QString::fromStdString(temp.string()));
    if (display.isEmpty()) {
      environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
      environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
      environment_.insert(QStringLiteral("DISPLAY"), display);
    }
    environment_.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment_.insert(QStringLiteral("EBKVIEW_DEBUG"), QStringLiteral("1"));
    viewer_.setProcessEnvironment(environment_);
    viewer_.start(ViewerProgram(), {QString::fromStdString(album.string())});
    ASSERT_TRUE(viewer_.waitForStarted()) << ViewerProgram().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          stderr_ += viewer_.readAllStandardError();
          return stderr_.contains(marker) || viewer_.state() == QProcess::NotRunning;
        },
        60000));
    ASSERT_TRUE(stderr_.contains(marker)) << stderr_.toStdString();
    ASSERT_EQ(viewer_.state(), QProcess::Running) << stderr_.toStdString();
  }

  // Sends the request (a signal, or "--close" for 0) and checks that the program ended by itself.
  void EndViewer(int signal, int exitCode) {
    if (signal != 0) {
      ASSERT_EQ(kill(static_cast<pid_t>(viewer_.processId()), signal), 0);
    } else {
      SendClose();
    }
    EXPECT_TRUE(viewer_.waitForFinished(60000)) << "still running";
    EXPECT_EQ(viewer_.exitStatus(), QProcess::NormalExit) << "ended by itself, not by the signal or a crash";
    EXPECT_EQ(viewer_.exitCode(), exitCode)
        << stderr_.toStdString() << viewer_.readAllStandardError().toStdString();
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
      EndViewer(signal, album.exitCode);
      StopViewer();
    }
  }
}

// The first activation turns from the first spread onto a page with a Flash movie. The program is
// ended in the middle of that turn, and once the Flash page is on show; under the real window
// system too, where a page change inside Qt's handling of the activation crashed it.
TEST_F(ProcessCloseTest, AnAlbumThatTurnsByItselfStartsAndEndsWithoutACrash) {
  XServer x;
  ASSERT_FALSE(x.Display().isEmpty()) << "no X server for the test (Xvfb): run scripts/install-deps.sh";
  const std::vector<QString> displays = {QString(), x.Display()};
  const std::filesystem::path album = AutoTurnOntoFlashAlbum();
  struct Moment {
    const char* name;
    QByteArray marker;
  };
  const std::vector<Moment> moments = {{"during the turn", "ebkview: turning to page 4"},
                                       {"on the Flash page", "ebkview: showing page 4"}};
  const std::vector<std::pair<const char*, int>> requests = {
      {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"--close", 0}};
  int run = 0;
  for (const QString& display : displays) {
    for (const Moment& moment : moments) {
      for (const auto& [request, signal] : requests) {
        SCOPED_TRACE(std::string(display.isEmpty() ? "offscreen" : "Xvfb") + ", " + moment.name + ", " +
                     request);
        StartViewer(album, "auto-" + std::to_string(run++), moment.marker, display);
        if (HasFatalFailure()) return;
        EndViewer(signal, 0);
        StopViewer();
      }
    }
  }
}

}  // namespace
}  // namespace viewertest
