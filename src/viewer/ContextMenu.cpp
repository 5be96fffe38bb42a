#include "viewer/ContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "viewer/Messages.h"

namespace viewer {

namespace {

QAction* Item(QMenu* menu, const QString& caption) {
  return menu->addAction(caption);
}

// An item with a key. The shortcut text is written after a tab, so that the menu shows the
// designed texts ("PgDn", where Qt would write "PgDown") in every locale.
QAction* KeyItem(QMenu* menu, const QString& caption, Qt::Key key, const QString& keyText) {
  QAction* action = menu->addAction(caption + u'\t' + keyText);
  action->setShortcut(QKeySequence(key));
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

QAction* CheckItem(QMenu* menu, const QString& caption) {
  QAction* action = Item(menu, caption);
  action->setCheckable(true);
  return action;
}

}  // namespace

ContextMenu::ContextMenu(QWidget* window)
    : QObject(window), window_(window), popProperty_(new QMenu(window)) {
  QMenu* menu = popProperty_;
  N13 = KeyItem(menu, tr("幻灯放映"), Qt::Key_F5, QStringLiteral("F5"));

  QMenu* pages = menu->addMenu(tr("翻页"));
  N15 = pages->menuAction();
  N18 = Item(pages, tr("封面"));
  N19 = Item(pages, tr("封底"));
  N39 = pages->addSeparator();
  mnuPre = KeyItem(pages, tr("前一页"), Qt::Key_PageUp, QStringLiteral("PgUp"));
  mnuNext = KeyItem(pages, tr("后一页"), Qt::Key_PageDown, QStringLiteral("PgDn"));
  N40 = KeyItem(pages, tr("第一页"), Qt::Key_Home, QStringLiteral("Home"));
  N41 = KeyItem(pages, tr("最后一页"), Qt::Key_End, QStringLiteral("End"));

  mnuAuto = CheckItem(menu, tr("自动翻页"));
  N1 = Item(menu, tr("访问主页"));
  // The mute state silences the page-turn sound as well as the music, so the item is there with
  // or without music, as the loudspeaker button is.
  mnuWave = CheckItem(menu, tr("静音"));
  N38 = Item(menu, tr("退出相册"));

  ShowHomePageWhenSet();
  connect(popProperty_, &QMenu::aboutToShow, this, [this] {
    ShowHomePageWhenSet();
    NoteForDebugging("menu open");
  });

  // The keys work with the menu closed: the window carries the items too.
  window->addActions({N13, mnuPre, mnuNext, N40, N41});
  // Once the menu has closed, the keyboard goes back to the book: without a window manager
  // nobody else gives it back.
  connect(popProperty_, &QMenu::aboutToHide, window, [window] {
    QTimer::singleShot(0, window, [window] {
      if (window->isVisible() && QApplication::activePopupWidget() == nullptr) window->activateWindow();
    });
  });
}

void ContextMenu::ShowHomePageWhenSet() {
  N1->setVisible(HomePageAddress().has_value());
}

void ContextMenu::popPropertyPopup(QPoint globalPos) {
  // Measured in the window: where windows cannot learn their place on the screen (Wayland), the
  // window's own coordinates still hold.
  tag_ = window_->mapFromGlobal(globalPos).x() >= window_->width() / 2 ? 1 : 0;
}

void ContextMenu::Popup(QPoint globalPos) {
  popPropertyPopup(globalPos);
  popProperty_->popup(globalPos);
}

std::optional<QUrl> HomePageAddress() {
  const char* setting = std::getenv("EBKVIEW_HOMEPAGE");
  if (setting != nullptr) {
    QString text = QString::fromUtf8(setting).trimmed();
    // A bare "www." address, as publishers write it, is a web address too.
    if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) text.prepend(QStringLiteral("http://"));
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https")) return url;
  }
  return std::nullopt;
}

}  // namespace viewer
