#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWindow;

namespace viewer {

// Moves a borderless window when the book is dragged. A left press on a watched widget (the
// page background, the page panels, the page objects) starts nothing yet; once the mouse has
// moved by the drag distance with the button held, the platform's own move takes over
// (QWindow::startSystemMove). Where it cannot (no window manager, the offscreen platform), the
// window follows the mouse here until the button is released. A press released without a drag
// is a click, reported for widgets watched as clickable (page objects with a link).
class WindowMover : public QObject {
  Q_OBJECT

 public:
  explicit WindowMover(QWidget* window);

  void Watch(QWidget* widget, bool clickable = false);

  using ClickHandler = std::function<void(QWidget* sender)>;
  void SetClickHandler(ClickHandler handler) { onClick_ = std::move(handler); }

  // The platform's move; tests replace it. Returns whether the platform took over.
  using SystemMove = std::function<bool(QWindow* window)>;
  void SetSystemMove(SystemMove systemMove) { systemMove_ = std::move(systemMove); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Drag { None, Pressed, System, Manual };

  QWidget* window_;
  ClickHandler onClick_;
  SystemMove systemMove_;
  Drag drag_ = Drag::None;
  QPointer<QObject> pressed_;
  QPoint pressGlobal_;
  QPoint windowAtPress_;
};

}  // namespace viewer
