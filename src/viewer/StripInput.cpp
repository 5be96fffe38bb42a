/*
 * Filters the mouse events of one widget and tells a click from a drag. A left press records its
 * global position, later moves are measured against it, and the release calls the handler if no
 * drag was seen and the pointer is still inside the widget. Returning true stops an event here;
 * returning false lets it go on to the widget.
 */
#include "viewer/StripInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace viewer {

StripInput::StripInput(QWidget* widget, std::function<void()> onClick)
    : QObject(widget), widget_(widget), onClick_(std::move(onClick)) {
  widget->installEventFilter(this);
}

bool StripInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched != widget_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
                             type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
    return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint global = mouse->globalPosition().toPoint();
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (mouse->button() != Qt::LeftButton) return false;  // the right button is the context menu's
      pressed_ = true;
      dragged_ = false;
      pressGlobal_ = global;
      return true;
    case QEvent::MouseMove:
      if (!(mouse->buttons() & Qt::LeftButton)) return false;
      // Once set, the drag mark lasts until the next press: moving back to the start does not make
      // it a click again.
      if (pressed_ && (global - pressGlobal_).manhattanLength() >= QApplication::startDragDistance())
        dragged_ = true;
      return true;
    default: {
      if (mouse->button() != Qt::LeftButton) return false;
      const bool click = pressed_ && !dragged_ && widget_->rect().contains(mouse->position().toPoint());
      pressed_ = false;
      if (click && onClick_) onClick_();
      return true;
    }
  }
}

}  // namespace viewer
