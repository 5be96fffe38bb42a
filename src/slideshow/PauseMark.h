#pragma once

#include <QWidget>

namespace slideshow {

// The small mark in the corner of the show while it is paused: two bars on a dark disc, half
// see-through. It takes no mouse input.
class PauseMark : public QWidget {
 public:
  explicit PauseMark(QWidget* parent);

  // Moves the mark into the top right corner of its parent.
  void Place();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace slideshow
