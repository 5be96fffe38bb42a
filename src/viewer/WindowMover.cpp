/*
 * Tells clicks from window drags for the watched widgets, which share one drag state. A left press
 * sets Pressed, the first move past the drag distance picks System or Manual, and the release
 * returns to None, reporting a click if the state was still Pressed.
 */
#include "viewer/WindowMover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace viewer {

namespace {

const char* const kClickableProperty = "ebkClickable";

}  // namespace

WindowMover::WindowMover(QWidget* window)
    : QObject(window),
      window_(window),
      systemMove_([](QWindow* w) { return w != nullptr && w->startSystemMove(); }) {}

void WindowMover::Watch(QWidget* widget, bool clickable) {
  widget->setProperty(kClickableProperty, clickable);
  widget->installEventFilter(this);
}

bool WindowMover::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint global = mouse->globalPosition().toPoint();

  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    if (mouse->button() != Qt::LeftButton) return false;  // the right button is the context menu's
    drag_ = Drag::Pressed;
    pressed_ = watched;
    pressGlobal_ = global;
    windowAtPress_ = window_->pos();
    return true;
  }
  // Moves and releases count just for the widget that took the press; others pass through
  // untouched.
  if (pressed_ != watched || drag_ == Drag::None) return false;

  if (type == QEvent::MouseMove) {
    if (!(mouse->buttons() & Qt::LeftButton)) return false;
    if (drag_ == Drag::Pressed &&
        (global - pressGlobal_).manhattanLength() >= QApplication::startDragDistance())
      drag_ = systemMove_(window_->windowHandle()) ? Drag::System : Drag::Manual;
    // Measured from the press, not from the last move, so errors do not add up: a window at (100,
    // 50), pressed at (300, 200) with the mouse now at (320, 190), goes to (120, 40).
    if (drag_ == Drag::Manual) window_->move(windowAtPress_ + (global - pressGlobal_));
    return true;
  }

  // Release.
  if (mouse->button() != Qt::LeftButton) return false;
  const bool click = drag_ == Drag::Pressed;
  // The state is cleared before the handler runs, so a handler that processes further events finds
  // no press pending.
  drag_ = Drag::None;
  pressed_ = nullptr;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (click && widget != nullptr && widget->property(kClickableProperty).toBool() && onClick_)
    onClick_(widget);
  return true;
}

}  // namespace viewer
