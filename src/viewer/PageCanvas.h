#pragma once

#include <QWidget>

#include "gfx/Bitmap.h"

namespace viewer {

// imgPage: the page background the layout paints (the skin pictures), shown stretched to the
// widget with nearest-neighbour sampling. It takes no mouse input: presses reach the page beneath.
class TPageCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TPageCanvas(QWidget* parent = nullptr);

  gfx::Bitmap& Picture() { return picture_; }
  const gfx::Bitmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  gfx::Bitmap picture_;
};

}  // namespace viewer
