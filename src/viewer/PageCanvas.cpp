#include "viewer/PageCanvas.h"

#include <QImage>
#include <QPainter>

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
  const QImage image(reinterpret_cast<const uchar*>(picture_.Data()), picture_.Width(), picture_.Height(),
                     static_cast<qsizetype>(picture_.Width()) * 4, QImage::Format_RGB32);
  painter.drawImage(rect(), image);
}

}  // namespace viewer
