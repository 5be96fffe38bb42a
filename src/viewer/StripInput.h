#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace viewer {

// Keeps the left button on a part of the button strip: a press there never falls through to the
// page beneath it, which would move the window. A press released on the same widget without a
// drag in between is a click, reported when a handler is given (the caption of the check box).
class StripInput : public QObject {
 public:
  explicit StripInput(QWidget* widget, std::function<void()> onClick = {});

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  std::function<void()> onClick_;
  bool pressed_ = false;
  bool dragged_ = false;
  QPoint pressGlobal_;
};

}  // namespace viewer
