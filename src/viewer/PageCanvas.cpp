#include "viewer/PageCanvas.h"

#include <QImage>
#include <QPainter>

#include "bookview/BitmapImage.h"

namespace viewer {

TPageCanvas::TPageCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.IsEmpty()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // The bitmap's rows are Qt's RGB32 layout: shown without a copy.
  painter.drawImage(rect(), bookview::ImageOf(picture_));
}

}  // namespace viewer
