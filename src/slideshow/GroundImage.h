#pragma once

#include <QImage>
#include <QWidget>

#include "gfx/Bitmap.h"

namespace slideshow {

// The background picture of the slide show, stretched over the whole window. It takes no mouse
// input: presses and double-clicks on it reach the window beneath.
class TGroundImage : public QWidget {
 public:
  explicit TGroundImage(QWidget* parent);

  void SetPicture(const gfx::Bitmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage picture_;
  QImage stretched_;  // the picture at the widget's size, made once per size
};

}  // namespace slideshow
