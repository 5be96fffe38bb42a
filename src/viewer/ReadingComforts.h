#pragma once

#include <QObject>
#include <QPointer>

#include "photoview/AlbumPictures.h"
#include "viewer/WheelNotches.h"

class QAction;
class QWidget;

namespace photoview {
class Overview;
class PhotoView;
}  // namespace photoview

namespace viewer {

class TfrmMain;

// What people expect of a book viewer beyond the window's own commands, added to the book
// window without changing them: turning with the arrow keys, Space, Backspace and the wheel,
// the keys help (F1), a closer look at a picture (double-click) and the overview of every view
// (G). The turning keys and the wheel go through the menu's own "前一页" and "后一页" items, so
// they turn exactly as PgUp and PgDn do, queued behind a turn in progress; nothing turns while
// a closer look, the overview, a message box, the menu or the slide show is up.
class ReadingComforts : public QObject {
  Q_OBJECT

 public:
  explicit ReadingComforts(TfrmMain& window);

  // True while nothing covers the book, so that a key or the wheel may turn it.
  bool BookInSight() const;
  // F1: shows the keys help over the book.
  void ShowKeysHelp();
  QWidget* KeysHelpOnShow() const { return help_; }

  // A new page object of `page`, made from the record at `record` of its sub-index: a picture
  // opens for a closer look when double-clicked.
  void Watch(QWidget* object, int page, int record);
  // Opens the closer look at a picture of the album; automatic turning rests while it is open.
  void OpenPhoto(photoview::PictureRef picture);
  photoview::PhotoView* PhotoOnShow() const;
  // G and the page submenu's item: every view of the book at a glance, to go to one.
  void OpenOverview();
  photoview::Overview* OverviewOnShow() const;
  QAction* OverviewItem() const { return overviewItem_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddTurningKeys();
  void Turn(QAction* item, int times);
  void AddOverviewItem();
  // Shows a window over the book; automatic turning rests until it closes.
  void ShowOverBook(QWidget* window);

  TfrmMain& window_;
  WheelNotches wheel_;
  QPointer<QWidget> help_;
  QPointer<QWidget> photo_;
  QPointer<QWidget> overview_;
  QAction* overviewItem_ = nullptr;
};

}  // namespace viewer
