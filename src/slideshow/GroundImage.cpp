/*
 * Paints one picture stretched over the whole widget; a new picture or a resize only empties the
 * scaled copy, which the next paint makes again.
 */
#include "slideshow/GroundImage.h"

#include <QPaintEvent>
#include <QPainter>

#include "bookview/BitmapImage.h"

namespace slideshow {

TGroundImage::TGroundImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt no longer erases the background first, so paintEvent must fill the whole exposed area, also
  // without a picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroundImage::SetPicture(const gfx::Bitmap& picture) {
  // The bitmap's pixel layout is Qt's RGB32; the image keeps a copy of its own.
  picture_ = picture.IsEmpty() ? QImage() : bookview::ImageOf(picture).copy();
  stretched_ = QImage();
  update();
}

void TGroundImage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  stretched_ = QImage();
}

void TGroundImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(event->rect(), palette().window());
    return;
  }
  // An emptied copy measures 0 by 0, so it fails this test too.
  if (stretched_.size() != size())
    stretched_ = picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.drawImage(event->rect(), stretched_, event->rect());
}

}  // namespace slideshow
