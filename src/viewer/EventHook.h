#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

namespace viewer {

// Runs a function for every event of one kind that reaches a widget, for widgets that have no
// signal for it (a click on a caption, the window's activation). The event goes on as usual.
class EventHook : public QObject {
 public:
  EventHook(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> action)
      : QObject(watched), type_(type), action_(std::move(action)) {
    watched->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) action_(event);
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void(QEvent*)> action_;
};

}  // namespace viewer
