/*
 * Makes the edges of a window draggable with eight child widgets, one for each side and corner.
 * The constructor creates them without a position, so Place has to be called before first use and
 * again after each change of the window's size. On a press a grip asks the platform to do the
 * resize, and its move handler acts only when that was refused.
 */
#include "viewer/EdgeGrips.h"

#include <QMouseEvent>
#include <QWindow>

namespace viewer {

class EdgeGrips::Grip : public QWidget {
 public:
  Grip(QWidget* window, Qt::Edges edges) : QWidget(window), window_(window), edges_(edges) {
    const bool horizontal = edges == Qt::LeftEdge || edges == Qt::RightEdge;
    const bool vertical = edges == Qt::TopEdge || edges == Qt::BottomEdge;
    const bool falling = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
    setCursor(horizontal ? Qt::SizeHorCursor
              : vertical ? Qt::SizeVerCursor
              : falling  ? Qt::SizeFDiagCursor
                         : Qt::SizeBDiagCursor);
  }
  Qt::Edges Edges() const { return edges_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    QWindow* handle = window_->windowHandle();
    // Manual resizing is the fallback when the window has no native handle yet or
    // startSystemResize returns false.
    manual_ = handle == nullptr || !handle->startSystemResize(edges_);
    pressGlobal_ = event->globalPosition().toPoint();
    startGeometry_ = window_->geometry();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!manual_ || !(event->buttons() & Qt::LeftButton)) return;
    // The distance is taken in global coordinates from the press and applied to the geometry of
    // that moment. The grip moves along with the window, so local positions would shift during the
    // drag.
    const QPoint d = event->globalPosition().toPoint() - pressGlobal_;
    QRect g = startGeometry_;
    // The clamp holds the opposite edge still. With left 100 and right 599, a drag of 400 to the
    // right asks for 500 but gets 399; as QRect counts both edge pixels, the smallest width is
    // 201.
    if (edges_ & Qt::LeftEdge) g.setLeft(std::min(g.left() + d.x(), g.right() - kMinimum));
    if (edges_ & Qt::RightEdge) g.setRight(std::max(g.right() + d.x(), g.left() + kMinimum));
    if (edges_ & Qt::TopEdge) g.setTop(std::min(g.top() + d.y(), g.bottom() - kMinimum));
    if (edges_ & Qt::BottomEdge) g.setBottom(std::max(g.bottom() + d.y(), g.top() + kMinimum));
    window_->setGeometry(g);
  }
  void mouseReleaseEvent(QMouseEvent*) override { manual_ = false; }

 private:
  static constexpr int kMinimum = 200;
  QWidget* window_;
  Qt::Edges edges_;
  bool manual_ = false;
  QPoint pressGlobal_;
  QRect startGeometry_;
};

EdgeGrips::EdgeGrips(QWidget* window) : QObject(window), window_(window) {
  const Qt::Edges edges[] = {Qt::LeftEdge,
                             Qt::RightEdge,
                             Qt::TopEdge,
                             Qt::BottomEdge,
                             Qt::TopEdge | Qt::LeftEdge,
                             Qt::TopEdge | Qt::RightEdge,
                             Qt::BottomEdge | Qt::LeftEdge,
                             Qt::BottomEdge | Qt::RightEdge};
  // The list of edges must have as many entries as grips_. The window is the parent of the grips
  // and deletes them.
  for (size_t i = 0; i < grips_.size(); ++i) grips_[i] = new Grip(window, edges[i]);
}

void EdgeGrips::Place() {
  const int w = window_->width();
  const int h = window_->height();
  const int t = kThickness;
  for (Grip* grip : grips_) {
    const Qt::Edges e = grip->Edges();
    const int left = (e & Qt::RightEdge) ? w - t : 0;
    const int top = (e & Qt::BottomEdge) ? h - t : 0;
    const bool alongX = !(e & (Qt::LeftEdge | Qt::RightEdge));  // top or bottom edge alone
    const bool alongY = !(e & (Qt::TopEdge | Qt::BottomEdge));
    // Sides stop short of the corners, so the grips do not overlap. In a window of 800 x 600 with
    // thickness 4, the right side gets x 796, y 4, 4 x 592, and the bottom right corner gets 796,
    // 596, 4 x 4.
    grip->setGeometry(alongX ? t : left, alongY ? t : top, alongX ? w - 2 * t : t, alongY ? h - 2 * t : t);
    grip->raise();
  }
}

}  // namespace viewer
