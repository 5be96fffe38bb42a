/*
 * Answers the command-line options that need no window, and controls what reaches standard error
 * while the QApplication is being made. The guard installs a message handler that queues ordinary
 * messages and turns a fatal one into a single line and an exit. Ending the guard restores the
 * former handler and replays the queue in order. The queue and the former handler are shared by
 * both guard calls, so they belong together as a pair.
 */
#include "viewer/StartOptions.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace viewer {

namespace {

constexpr const char* kUsage =
    "Usage: ebkview [ALBUM]\n"
    "       ebkview --close\n"
    "\n"
    "Shows an electronic photo album as a book. ALBUM is an .ebk file, or any file whose end\n"
    "holds an album (an album program). Without one, the album built into the viewer is shown.\n"
    "\n"
    "Options:\n"
    "  --close      ask the viewer running for this user to close\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "In the book: PgDn, PgUp, the arrows, Space and the wheel turn the pages; Home and End go to\n"
    "the first and last page; F5 starts the slide show and Esc ends it; F1 lists every key.\n"
    "\n"
    "Environment:\n"
    "  EBKVIEW_DEBUG     write what the viewer does to standard error\n"
    "  EBKVIEW_HOMEPAGE  the publisher's web page the menu offers\n"
    "\n"
    "A damaged album shows what it still holds; `ebk salvage ALBUM FOLDER` recovers its\n"
    "pictures and pages.\n";

QtMessageHandler previousHandler = nullptr;
// The toolkit's messages while it connects to the display: shown only when the connection holds,
// so that a failed start says one line.
std::vector<std::pair<QtMsgType, std::string>>& HeldMessages() {
  static std::vector<std::pair<QtMsgType, std::string>> held;
  return held;
}

void HoldDisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    // Formatted now, while the context is at hand: the replay has just an empty context to pass
    // on.
    HeldMessages().emplace_back(type, qFormatLogMessage(type, context, message).toStdString());
    return;
  }
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string where;
  if (display != nullptr && *display != '\0') where = std::string(" (DISPLAY=") + display + ")";
  if (wayland != nullptr && *wayland != '\0') where += std::string(" (WAYLAND_DISPLAY=") + wayland + ")";
  if (where.empty()) where = " (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  std::fprintf(stderr, "ebkview: cannot open a window: no display could be reached%s\n", where.c_str());
  std::fflush(stderr);
  // Returning would let the toolkit abort after its fatal message. _Exit runs no static
  // destructors or exit handlers, hence the explicit flush before it.
  std::_Exit(1);
}

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
  // The whole command line is scanned, so "album.ebk --help" still prints the help; of two such
  // options the first one wins.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("ebkview %s\n", EBK_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

void GuardDisplayConnection() {
  previousHandler = qInstallMessageHandler(HoldDisplayMessages);
}

void EndDisplayGuard() {
  // Restored before the replay, so that a message logged meanwhile goes to the former handler
  // instead of growing the vector being walked.
  qInstallMessageHandler(previousHandler);
  for (const auto& [type, text] : HeldMessages())
    if (previousHandler != nullptr) {
      previousHandler(type, QMessageLogContext(), QString::fromStdString(text));
    } else {
      std::fprintf(stderr, "%s\n", text.c_str());
    }
  HeldMessages().clear();
}

}  // namespace viewer
