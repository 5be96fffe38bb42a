// ebkview: shows an album as a book. "ebkview ALBUM.ebk" opens that album; without a usable
// argument the album appended to the program's own file is read. "ebkview --close" asks the
// viewer running for this user to close; "--help" and "--version" answer without a window.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstring>
#include <iostream>
#include <optional>

#include "players/FlashEngine.h"
#include "players/FlashRendering.h"
#include "viewer/CloseRequest.h"
#include "viewer/InterfaceLanguage.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"
#include "viewer/StartOptions.h"

namespace {

int SendCloseRequest(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  try {
    if (viewer::CloseRequest::Send()) return 0;
  } catch (const std::exception& e) {
    std::cerr << "ebkview: " << e.what() << "\n";
    return 1;
  }
  std::cerr << "ebkview: no viewer is running\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> answered = viewer::AnswerWithoutWindow(argc, argv)) return *answered;
  if (argc >= 2 && std::strcmp(argv[1], "--close") == 0) return SendCloseRequest(argc, argv);

  players::PrepareFlashEngine();
  viewer::GuardDisplayConnection();
  QApplication app(argc, argv);
  viewer::EndDisplayGuard();
  QApplication::setApplicationName(QStringLiteral("ebkview"));
  viewer::InstallInterfaceLanguage();
  QApplication::setApplicationDisplayName(viewer::AppTitle());
  QApplication::setFont(viewer::InterfaceFont());
  players::ChooseFlashRendering();  // before the first window

  viewer::ViewerOptions options;
  options.arguments = QApplication::arguments().mid(1);
  viewer::TfrmMain frmMain(std::move(options));
  // Without an album there is nothing to show: the message has been given, the program ends. A
  // close request answered while the start's message box was open ends it too.
  if (!frmMain.StartedWithAlbum()) return 1;
  if (frmMain.CloseRequested()) return 0;
  frmMain.show();
  // A window manager activates a new window by itself; where none runs (a bare X server, a kiosk)
  // the book would never hear its first activation, and the keys would go nowhere.
  frmMain.activateWindow();
  // The movie player takes seconds to start: it starts in the background once the window is up,
  // not when the first movie's page comes.
  if (frmMain.AlbumHoldsFlash()) QTimer::singleShot(0, [] { players::WarmFlashPlayer(); });
  return QApplication::exec();
}
