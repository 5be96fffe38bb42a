/*
 * Runs the viewer, and the display servers it can be shown on, as child processes of the test, and
 * sends them keyboard and pointer input. The servers' constructors block until a client can
 * connect and leave the name empty on failure, so callers check it first. That name goes to
 * ViewerProcess::Start, a Wayland socket with "wayland:" before it. Start builds the environment,
 * launches the program and hands over to WaitFor, which collects standard error and searches it
 * for markers in order.
 */
#include "ViewerProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>
#include <cstdlib>

#include "ViewerFixture.h"

namespace viewertest {

namespace {

constexpr int kProgramWaitMs = 60000;

}  // namespace

QString ViewerProgram() {
  const char* buildDir = std::getenv("EBK_BUILD_DIR");
  return QString::fromUtf8(buildDir != nullptr ? buildDir : ".") + "/src/viewer/ebkview";
}

XServer::XServer() {
  server_.setProgram(QStringLiteral("Xvfb"));
  // With -displayfd the server picks a free display number itself and writes it to descriptor 1,
  // its standard output.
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
        // The number can arrive in pieces, so it counts as complete only with its newline: "99\n"
        // becomes ":99".
        out += server_.readAllStandardOutput();
        return out.contains('\n') || server_.state() == QProcess::NotRunning;
      },
      20000);
  if (out.contains('\n')) display_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
}

XServer::~XServer() {
  server_.terminate();
  if (!server_.waitForFinished(5000)) server_.kill();
}

WaylandCompositor::WaylandCompositor(const QString& xDisplay) {
  // The compositor keeps its socket in a runtime folder that only its user may enter.
  const std::filesystem::path runtime = TestDirectory() / "wayland-runtime";
  std::filesystem::create_directories(runtime);
  // Replacing the permissions gives exactly 0700, whatever the umask or an earlier run left.
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  // The process id and this counter keep socket names apart: the second compositor of process 4242
  // gets "ebkview-test-4242-2".
  static int started = 0;
  const QString name =
      QStringLiteral("ebkview-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++started);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
  if (!xDisplay.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), xDisplay);
  compositor_.setProcessEnvironment(environment);
  compositor_.setProcessChannelMode(QProcess::MergedChannels);
  compositor_.start(
      QStringLiteral("weston"),
      {xDisplay.isEmpty() ? QStringLiteral("--backend=headless-backend.so")
                          : QStringLiteral("--backend=x11-backend.so"),
       QStringLiteral("--socket=") + name, QStringLiteral("--width=1366"), QStringLiteral("--height=768"),
       QStringLiteral("--idle-time=0"), QStringLiteral("--shell=desktop-shell.so")});
  if (!compositor_.waitForStarted(10000)) return;
  const QString socket = QString::fromStdString((runtime / name.toStdString()).string());
  // The wait also ends when the compositor exits, so the socket is checked once more before its
  // path is published.
  if (QTest::qWaitFor(
          [&] { return QFileInfo::exists(socket) || compositor_.state() == QProcess::NotRunning; }, 20000) &&
      QFileInfo::exists(socket))
    socket_ = socket;
}

WaylandCompositor::~WaylandCompositor() {
  compositor_.terminate();
  if (!compositor_.waitForFinished(5000)) compositor_.kill();
}

// Call Stop before starting again on the same object: Start neither ends a running process nor
// resets stderr_ and waitedUpTo_.
bool ViewerProcess::Start(const std::filesystem::path& album, const std::string& folder,
                          const QByteArray& marker, const QString& display) {
  environment_ = QProcessEnvironment::systemEnvironment();
  const std::filesystem::path temp = TestDirectory() / folder;
  std::filesystem::create_directories(temp);
  environment_.insert(QStringLiteral("TMPDIR"), QString::fromStdString(temp.string()));
  if (display.isEmpty()) {
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else if (display.startsWith(QStringLiteral("wayland:"))) {
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Cuts the 8 characters of "wayland:", so "wayland:/run/w-1" leaves "/run/w-1".
    environment_.insert(QStringLiteral("WAYLAND_DISPLAY"), display.mid(8));
    // Without DISPLAY the program cannot fall back to an X server inherited from the test's
    // environment.
    environment_.remove(QStringLiteral("DISPLAY"));
  } else {
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment_.insert(QStringLiteral("DISPLAY"), display);
  }
  environment_.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  environment_.insert(QStringLiteral("EBKVIEW_DEBUG"), QStringLiteral("1"));
  // The tests run as root; the movies they play are their own.
  environment_.insert(QStringLiteral("EBKVIEW_FLASH_WITHOUT_SANDBOX"), QStringLiteral("1"));
  // The interface's language follows these; the tests read its texts.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    environment_.remove(QString::fromLatin1(name));
  // Inserted after the inherited locale variables are removed, so language_ alone decides; an
  // empty map leaves all four unset.
  for (auto [name, value] : language_.toStdMap()) environment_.insert(name, value);
  process_.setProcessEnvironment(environment_);
  process_.start(ViewerProgram(), {QString::fromStdString(album.string())});
  if (!process_.waitForStarted()) {
    stderr_ = "cannot start " + ViewerProgram().toUtf8();
    return false;
  }
  // The marker may be the last thing a dying program wrote, so finding it is not enough.
  return WaitFor(marker) && process_.state() == QProcess::Running;
}

bool ViewerProcess::WaitFor(const QByteArray& marker) {
  qsizetype found = -1;
  (void)QTest::qWaitFor(
      [&] {
        stderr_ += process_.readAllStandardError();
        // Searches the collected text rather than the newest read, so a marker split between two
        // reads is still found.
        found = stderr_.indexOf(marker, waitedUpTo_);
        return found >= 0 || process_.state() == QProcess::NotRunning;
      },
      kProgramWaitMs);
  if (found < 0) return false;
  // A 17-byte marker found at 40 moves the place to 57. A failed wait leaves it alone, so text
  // that came meanwhile can still be matched.
  waitedUpTo_ = found + marker.size();
  return true;
}

void ViewerProcess::Stop() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished();
  }
  // Text and place are reset together; an old place would make the next run's search skip its
  // first output.
  stderr_.clear();
  waitedUpTo_ = 0;
}

bool Xdotool(const QString& display, const QStringList& command) {
  QProcess xdotool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  xdotool.setProcessEnvironment(environment);
  xdotool.start(QStringLiteral("xdotool"), command);
  // The exit code means something only after a normal exit. A program that could not be started
  // fails at the wait.
  return xdotool.waitForFinished(kProgramWaitMs) && xdotool.exitStatus() == QProcess::NormalExit &&
         xdotool.exitCode() == 0;
}

}  // namespace viewertest
