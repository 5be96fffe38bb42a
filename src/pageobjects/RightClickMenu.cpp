#include "pageobjects/RightClickMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "pageobjects/PageFlash.h"

namespace pageobjects {

RightClickMenu::RightClickMenu(QWidget* window, Opener open)
    : QObject(window), window_(window), open_(std::move(open)) {
  QApplication::instance()->installEventFilter(this);
}

bool RightClickMenu::Covers(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
    if (qobject_cast<TPageFlash*>(w) != nullptr) return false;
  return true;
}

bool RightClickMenu::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ContextMenu && type != QEvent::MouseButtonRelease) return false;
  if (!Covers(watched)) return false;
  if (type == QEvent::ContextMenu) {
    auto* request = static_cast<QContextMenuEvent*>(event);
    // The platform asks on the press; the menu opens on the release instead.
    if (request->reason() != QContextMenuEvent::Mouse) open_(request->globalPos());
    return true;
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return false;
  // The menu opens once the release has been delivered, so that the release does not reach the
  // menu's own grab and close it again.
  const QPoint at = mouse->globalPosition().toPoint();
  QTimer::singleShot(0, this, [this, at] { open_(at); });
  return true;
}

}  // namespace pageobjects
