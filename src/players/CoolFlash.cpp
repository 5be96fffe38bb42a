#include "players/CoolFlash.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace players {

std::string FlashVersionText(uint32_t v) {
  std::string text;
  for (uint32_t part : {(v >> 16) & 0xFF, v >> 24, v & 0xFF, (v >> 8) & 0xFF}) {
    if (!text.empty()) text += '.';
    text += std::to_string(part);
  }
  return text;
}

TCoolFlash::TCoolFlash(QWidget* parent) : TShockwaveFlash(parent) {
  version_ = QString::fromStdString(FlashVersionText(FlashVersion()));
  // Right-button events come here, not to a context menu of the control or of its parents.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

bool TCoolFlash::FilterPlayerInput(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        leftHeld_ = true;
        Redirect(watched, mouse);
        return true;
      }
      return mouse->button() == Qt::RightButton;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        if (leftHeld_) Redirect(watched, mouse);
        leftHeld_ = false;
        return true;
      }
      return mouse->button() == Qt::RightButton;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (leftHeld_ && (mouse->buttons() & Qt::LeftButton)) {
        Redirect(watched, mouse);
        return true;
      }
      leftHeld_ = false;
      return false;  // moves reach the movie
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      // A finger or a pen is a mouse here: kept from the movie and left unaccepted, so that the
      // toolkit makes the mouse events of it that come through above.
      event->ignore();
      return true;
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
      return true;
    case QEvent::ShortcutOverride:
      // Kept from the page, which would claim keys such as PgDn for itself, and left unaccepted,
      // so that the window's shortcuts work while the movie has the focus.
      return true;
    default:
      return false;
  }
}

void TCoolFlash::Redirect(QObject* watched, QMouseEvent* event) {
  auto* from = qobject_cast<QWidget*>(watched);
  const QPointF local =
      from != nullptr ? QPointF(from->mapTo(this, event->position().toPoint())) : event->position();
  QMouseEvent redirected(event->type(), local, event->scenePosition(), event->globalPosition(),
                         event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
  QCoreApplication::sendEvent(this, &redirected);
}

void TCoolFlash::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton)
    event->accept();
  else
    event->ignore();  // the owner's
}

void TCoolFlash::mouseReleaseEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void TCoolFlash::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void TCoolFlash::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
}

void TCoolFlash::keyPressEvent(QKeyEvent* event) {
  event->accept();
}

void TCoolFlash::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
}

void TCoolFlash::resizeEvent(QResizeEvent* event) {
  TShockwaveFlash::resizeEvent(event);
  if (!isVisible() || !strecth_) return;
  hide();
  show();
  setFocus();  // a control in a hidden window keeps it until the window shows
}

}  // namespace players
