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
#include "ViewerProcess.h"
#include "swf/MovingShapes.h"

namespace viewertest {
namespace {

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

class ProcessCloseTest : public ViewerTest {
 protected:
  void EndAnAlbumThatTurnsByItself(const QString& display);

  void StartViewer(const std::filesystem::path& album, const std::string& folder,
                   const QByteArray& marker = "ebkview: message:", const QString& display = {}) {
    ASSERT_TRUE(viewer_.Start(album, folder, marker, display)) << viewer_.Output().toStdString();
  }

  // Sends the request (a signal, or "--close" for 0) and checks that the program ended by itself.
  void EndViewer(int signal, int exitCode) {
    QProcess& process = viewer_.Process();
    if (signal != 0) {
      ASSERT_EQ(kill(static_cast<pid_t>(process.processId()), signal), 0);
    } else {
      SendClose();
    }
    EXPECT_TRUE(process.waitForFinished(60000)) << "still running";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by itself, not by the signal or a crash";
    EXPECT_EQ(process.exitCode(), exitCode)
        << viewer_.Output().toStdString() << process.readAllStandardError().toStdString();
  }

  void SendClose() {
    QProcess sender;
    sender.setProcessEnvironment(viewer_.Environment());
    sender.start(ViewerProgram(), {QStringLiteral("--close")});
    ASSERT_TRUE(sender.waitForFinished(60000));
    EXPECT_EQ(sender.exitCode(), 0) << sender.readAllStandardError().toStdString();
  }

  void StopViewer() { viewer_.Stop(); }

  void TearDown() override {
    StopViewer();
    ViewerTest::TearDown();
  }

  ViewerProcess viewer_;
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

// Natively on a Wayland compositor: the book opens, a message box opens over it with the book as
// its parent, and both end on request as elsewhere. (Skipped where weston is not installed.)
TEST_F(ProcessCloseTest, OnAWaylandCompositorTheWindowsOpenAndEndAsElsewhere) {
  WaylandCompositor compositor;
  if (compositor.Socket().isEmpty()) GTEST_SKIP() << "no Wayland compositor (weston) here";
  const QString display = QStringLiteral("wayland:") + compositor.Socket();
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  StartViewer(WriteAlbum(content, "wayland.ebk"), "wayland-book", "ebkview: opened", display);
  if (HasFatalFailure()) return;
  EndViewer(0, 0);
  StopViewer();
  StartViewer(AlbumWithBrokenPage(1, false), "wayland-box", "ebkview: message:", display);
  if (HasFatalFailure()) return;
  EndViewer(SIGTERM, 0);
}

// On weston inside an X server of the test's own, with the server's keyboard and pointer as the
// compositor's: the book takes the keys, the right button opens the menu over it, the close
// request ends it.
TEST_F(ProcessCloseTest, OnAWaylandCompositorKeysAndThePointerReachTheBook) {
  XServer server;
  if (server.Display().isEmpty()) GTEST_SKIP() << "no X server (Xvfb) here";
  WaylandCompositor compositor(server.Display());
  if (compositor.Socket().isEmpty()) GTEST_SKIP() << "no Wayland compositor (weston) here";
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  StartViewer(WriteAlbum(content, "wayland-input.ebk"), "wayland-input", "ebkview: book active",
              QStringLiteral("wayland:") + compositor.Socket());
  if (HasFatalFailure()) return;
  // The compositor's window fills the X screen and the book lies in its middle.
  ASSERT_TRUE(Xdotool(server.Display(),
                         {QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("360")}));
  ASSERT_TRUE(Xdotool(server.Display(), {QStringLiteral("key"), QStringLiteral("Next")}));
  EXPECT_TRUE(viewer_.WaitFor("ebkview: showing page 4")) << viewer_.Output().toStdString();
  ASSERT_TRUE(Xdotool(server.Display(), {QStringLiteral("click"), QStringLiteral("3")}));
  EXPECT_TRUE(viewer_.WaitFor("ebkview: menu open")) << viewer_.Output().toStdString();
  ASSERT_TRUE(Xdotool(server.Display(), {QStringLiteral("key"), QStringLiteral("Escape")}));
  EndViewer(0, 0);
}

// The first activation turns from the first spread onto a page with a Flash movie. The program is
// ended in the middle of that turn, and once the Flash page is on show, each way it can be asked
// to end; on the display given (empty: offscreen).
void ProcessCloseTest::EndAnAlbumThatTurnsByItself(const QString& display) {
  const std::filesystem::path album = AutoTurnOntoFlashAlbum();
  const std::string where = display.isEmpty() ? "offscreen" : "xvfb";
  struct Moment {
    const char* name;
    QByteArray marker;
  };
  const std::vector<Moment> moments = {{"during the turn", "ebkview: turning to page 4"},
                                       {"on the Flash page", "ebkview: showing page 4"}};
  const std::vector<std::pair<const char*, int>> requests = {
      {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"--close", 0}};
  int run = 0;
  for (const Moment& moment : moments) {
    for (const auto& [request, signal] : requests) {
      SCOPED_TRACE(where + ", " + moment.name + ", " + request);
      StartViewer(album, "auto-" + where + "-" + std::to_string(run++), moment.marker, display);
      if (HasFatalFailure()) return;
      EndViewer(signal, 0);
      StopViewer();
    }
  }
}

TEST_F(ProcessCloseTest, AnAlbumThatTurnsByItselfStartsAndEndsWithoutACrashOffscreen) {
  EndAnAlbumThatTurnsByItself(QString());
}

// Under the real window system too, where a page change inside Qt's handling of the activation
// crashed it.
TEST_F(ProcessCloseTest, AnAlbumThatTurnsByItselfStartsAndEndsWithoutACrashUnderX) {
  XServer x;
  ASSERT_FALSE(x.Display().isEmpty()) << "no X server for the test (Xvfb): run scripts/install-deps.sh";
  EndAnAlbumThatTurnsByItself(x.Display());
}

}  // namespace
}  // namespace viewertest
