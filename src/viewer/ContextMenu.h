#pragma once

#include <QObject>
#include <QPoint>
#include <QUrl>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace viewer {

// The book window's context menu, popProperty: every command of the viewer in one plain menu,
// with the shortcut texts at the right and check marks on the two items that carry a state.
// The items are also the window's own actions, so that their keys work with the menu closed
// whenever the window has the keyboard focus. The window connects the items to its handlers.
class ContextMenu : public QObject {
  Q_OBJECT

 public:
  explicit ContextMenu(QWidget* window);

  QMenu* popProperty() const { return popProperty_; }
  // 1 when the menu was last opened on the right half of the window, else 0.
  int Tag() const { return tag_; }

  // popPropertyPopup: remembers on which half of the window the menu opens at 'globalPos'.
  void popPropertyPopup(QPoint globalPos);
  // Opens the menu at 'globalPos' (after popPropertyPopup).
  void Popup(QPoint globalPos);
  // "访问主页" is offered only while a home page is set (read again whenever the menu opens).
  void ShowHomePageWhenSet();

  QAction* N13 = nullptr;      // slide show, F5
  QAction* N15 = nullptr;      // the page submenu
  QAction* N18 = nullptr;      // front cover
  QAction* N19 = nullptr;      // back cover
  QAction* N39 = nullptr;      // separator
  QAction* mnuPre = nullptr;   // PgUp
  QAction* mnuNext = nullptr;  // PgDn
  QAction* N40 = nullptr;      // first page, Home
  QAction* N41 = nullptr;      // last page, End
  QAction* mnuAuto = nullptr;  // automatic turning, check mark while on
  QAction* N1 = nullptr;       // the publisher's home page, hidden while none is set
  QAction* mnuWave = nullptr;  // mute, check mark while muted
  QAction* N38 = nullptr;      // exit

 private:
  QWidget* window_;
  QMenu* popProperty_;
  int tag_ = 0;
};

// The publisher's home page that "访问主页" opens: the environment variable EBKVIEW_HOMEPAGE when
// it holds a web address, otherwise none.
std::optional<QUrl> HomePageAddress();

}  // namespace viewer
