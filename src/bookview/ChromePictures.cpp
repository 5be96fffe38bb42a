/*
 * Draws the window's button pictures from shapes at fixed coordinates. Each call paints a new
 * image and nothing is kept between calls. The mute glyph takes a longer way than the others:
 * WavePictures paints both states on magenta, then WaveGlyph cuts one out and makes the magenta
 * transparent. PaintAutoCheck draws straight onto the caller's painter and restores its state.
 */
#include "bookview/ChromePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace bookview {

namespace {

constexpr QRgb kMagenta = 0xFFFF00FF;

QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be cleared before anything is drawn.
  image.fill(Qt::transparent);
  return image;
}

void Antialiased(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
}

// A coloured square with a thin darker edge, the face of the close and minimise buttons.
void DrawSquareFace(QPainter& painter, const QColor& face) {
  painter.setPen(QPen(face.darker(140), 1));
  painter.setBrush(face);
  painter.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
}

// A loudspeaker: a box and a cone opening to the right, with two sound waves.
void DrawSpeaker(QPainter& painter, bool muted) {
  Antialiased(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 30, 30));
  QPainterPath cone;
  cone.moveTo(3, 9);
  cone.lineTo(7, 9);
  cone.lineTo(12, 4);
  cone.lineTo(12, 20);
  cone.lineTo(7, 15);
  cone.lineTo(3, 15);
  cone.closeSubpath();
  painter.drawPath(cone);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(30, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
  // Angles count sixteenths of a degree: both waves run from -50 to +50 degrees around three
  // o'clock and so bulge to the right.
  painter.drawArc(QRectF(9, 8, 6, 8), -50 * 16, 100 * 16);
  painter.drawArc(QRectF(9, 5, 10, 14), -50 * 16, 100 * 16);
  if (muted) {
    painter.setPen(QPen(QColor(210, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3, 20), QPointF(21, 4));
  }
}

}  // namespace

QImage TurnButtonPicture(bool forward) {
  QImage pixmap = Transparent(36, 36);
  QPainter painter(&pixmap);
  Antialiased(painter);
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.setBrush(Qt::black);
  painter.drawEllipse(QRectF(1, 1, 34, 34));
  QPainterPath arrow;  // pointing right; mirrored for back
  arrow.moveTo(10, 15);
  arrow.lineTo(18, 15);
  arrow.lineTo(18, 10);
  arrow.lineTo(27, 18);
  arrow.lineTo(18, 26);
  arrow.lineTo(18, 21);
  arrow.lineTo(10, 21);
  arrow.closeSubpath();
  // Maps x to 36 - x, so the tip at 27 lands on 9. The disc is already painted and stays as it is.
  if (!forward) painter.setTransform(QTransform(-1, 0, 0, 1, 36, 0));
  painter.fillPath(arrow, Qt::white);
  return pixmap;
}

QImage ClosePicture() {
  QImage pixmap = Transparent(24, 24);
  QPainter painter(&pixmap);
  DrawSquareFace(painter, QColor(245, 140, 30));
  // Smoothing is switched on only after the face, so it acts on the slanted cross alone.
  Antialiased(painter);
  painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(8, 8), QPointF(16, 16));
  painter.drawLine(QPointF(16, 8), QPointF(8, 16));
  return pixmap;
}

QImage MinimisePicture() {
  QImage pixmap = Transparent(24, 24);
  QPainter painter(&pixmap);
  DrawSquareFace(painter, QColor(215, 35, 35));
  painter.fillRect(QRect(7, 14, 10, 3), Qt::white);
  return pixmap;
}

QImage WavePictures() {
  QImage image(48, 24, QImage::Format_ARGB32);
  image.fill(kMagenta);
  QPainter painter(&image);
  DrawSpeaker(painter, false);
  // Shifts the muted speaker into columns 24 to 47. Its slash ends at x 21 plus half of a 2.2 wide
  // pen, so it stays inside its half.
  painter.translate(24, 0);
  DrawSpeaker(painter, true);
  return image;
}

QImage WaveGlyph(bool muted) {
  QImage half = WavePictures().copy(muted ? 24 : 0, 0, 24, 24);
  // Antialiased edges were drawn onto magenta; only the pure magenta is the transparent colour.
  for (int y = 0; y < half.height(); ++y) {
    // The half is still Format_ARGB32, so each pixel is one QRgb and compares directly with
    // kMagenta.
    auto* row = reinterpret_cast<QRgb*>(half.scanLine(y));
    for (int x = 0; x < half.width(); ++x)
      if (row[x] == kMagenta) row[x] = 0;
  }
  return half.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage MenuPicture() {
  QImage pixmap = Transparent(12, 24);
  QPainter painter(&pixmap);
  Antialiased(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 30, 30));
  // The first head spans y 7 to 11 and the second 12 to 16, which leaves a gap of one between tip
  // and base.
  for (int top : {7, 12}) {
    QPainterPath head;
    head.moveTo(2, top);
    head.lineTo(10, top);
    head.lineTo(6, top + 4);
    head.closeSubpath();
    painter.drawPath(head);
  }
  return pixmap;
}

QImage PreviewPicture() {
  QImage pixmap = Transparent(24, 24);
  QPainter painter(&pixmap);
  Antialiased(painter);
  // The sheet, with a folded corner and a few lines of text.
  QPainterPath sheet;
  sheet.moveTo(3.5, 2.5);
  sheet.lineTo(13.5, 2.5);
  sheet.lineTo(17.5, 6.5);
  sheet.lineTo(17.5, 20.5);
  sheet.lineTo(3.5, 20.5);
  sheet.closeSubpath();
  painter.setPen(QPen(QColor(70, 70, 70), 1));
  painter.setBrush(Qt::white);
  painter.drawPath(sheet);
  painter.setPen(QPen(QColor(150, 150, 150), 1));
  // The added half centres the 1 wide pen on a pixel row: y 7 fills row 7 instead of smearing over
  // rows 6 and 7.
  for (int y : {7, 10, 13}) painter.drawLine(QPointF(6, y + 0.5), QPointF(13, y + 0.5));
  // The magnifying glass over the sheet's lower right corner.
  painter.setPen(QPen(QColor(40, 40, 40), 1.6));
  painter.setBrush(QColor(170, 210, 250, 200));
  painter.drawEllipse(QPointF(13, 14), 4.5, 4.5);
  painter.setPen(QPen(QColor(40, 40, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(16.5, 17.5), QPointF(21, 22));
  return pixmap;
}

void PaintAutoCheck(QPainter& painter, const QRect& box, bool checked) {
  painter.save();
  // Centres the 13 pixel square in height: a box 15 high leaves (15 - 13) / 2 = 1 pixel above it.
  const QRect square(box.left(), box.top() + (box.height() - 13) / 2, 13, 13);
  painter.fillRect(square, Qt::white);
  painter.setPen(QPen(QColor(110, 110, 110), 1));
  // A 1 wide pen draws one pixel past the rectangle's width and height, so one is taken off each
  // to keep the edge on the square.
  painter.drawRect(square.adjusted(0, 0, -1, -1));
  if (checked) {
    Antialiased(painter);
    painter.setPen(QPen(QColor(20, 20, 20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF origin = square.topLeft();
    const QPointF tick[] = {origin + QPointF(3, 6.5), origin + QPointF(5.5, 9), origin + QPointF(10, 3.5)};
    painter.drawPolyline(tick, 3);
  }
  painter.restore();
}

}  // namespace bookview
