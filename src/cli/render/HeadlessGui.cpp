#include "cli/render/HeadlessGui.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace cli {

namespace {

// Qt's own notes (no runtime folder set, a font it falls back from) are no concern of the user of a
// command-line tool; its critical messages still go to standard error.
void QuietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "ebk: %s\n", qPrintable(message));
}

}  // namespace

void StartHeadlessGui() {
  if (QGuiApplication::instance() != nullptr) return;
  qInstallMessageHandler(QuietNotes);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "ebk";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace cli
