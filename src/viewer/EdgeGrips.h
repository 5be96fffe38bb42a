#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>

namespace viewer {

// Thin invisible grips along the edges and corners of a borderless window, so that it can still
// be resized at its edges. A press hands the resize to the platform (QWindow::startSystemResize);
// where it cannot, the grip resizes the window itself while the button is held.
class EdgeGrips : public QObject {
  Q_OBJECT

 public:
  static constexpr int kThickness = 4;

  explicit EdgeGrips(QWidget* window);
  // Places the grips along the window's current edges and above every other child.
  void Place();

 private:
  class Grip;
  QWidget* window_;
  std::array<Grip*, 8> grips_{};
};

}  // namespace viewer
