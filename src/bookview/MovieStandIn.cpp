/*
 * Takes the file name out of a movie's stored control data and paints a framed panel with a film
 * glyph and a name below it. The two entry points share no state: the caller carries the name from
 * one to the other, and an empty name leaves the panel without text.
 */
#include "bookview/MovieStandIn.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "album/FlashControlData.h"
#include "bookview/WindowText.h"

namespace bookview {

namespace {

// A strip of film: a dark band with sprocket holes and one frame in the middle.
void DrawFilmGlyph(QPainter& painter, const QRect& box) {
  painter.fillRect(box, QColor(40, 40, 40));
  // At least 2, so the loop's step of two holes is never zero and the loop ends.
  const int hole = std::max(box.height() / 8, 2);
  for (int x = box.left() + hole; x + hole < box.right(); x += hole * 2) {
    painter.fillRect(QRect(x, box.top() + hole / 2, hole, hole), Qt::white);
    painter.fillRect(QRect(x, box.bottom() - hole - hole / 2 + 1, hole, hole), Qt::white);
  }
  const QRect frame = box.adjusted(hole, hole * 2, -hole, -hole * 2);
  painter.fillRect(frame, QColor(120, 160, 210));
  QPainterPath play;
  const QPointF c = QRectF(frame).center();
  // With these offsets the triangle's centre of gravity falls on the frame's centre.
  const qreal r = std::min(frame.width(), frame.height()) / 3.0;
  play.moveTo(c.x() - r / 2, c.y() - r);
  play.lineTo(c.x() + r, c.y());
  play.lineTo(c.x() - r / 2, c.y() + r);
  play.closeSubpath();
  painter.fillPath(play, Qt::white);
}

}  // namespace

QString StoredMovieName(std::span<const uint8_t> controlData) {
  const std::optional<album::FlashControlState> state = album::FlashControlStateFromData(controlData);
  if (!state) return {};
  // The stored path may be a Windows path.
  const QString path = QString::fromStdU16String(state->movie);
  // Without a separator both searches give -1, so the whole string is kept.
  const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  return path.mid(cut + 1);
}

void PaintMovieStandIn(QPainter& painter, const QRect& box, const QString& movieName) {
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  painter.fillRect(box, QColor(235, 235, 240));
  painter.setPen(QPen(QColor(90, 90, 110), 1));
  // A one pixel pen draws one pixel beyond the rectangle's width and height.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  const int side = std::min(box.width(), box.height()) / 2;
  // The glyph ends near the middle, leaving the lower half for the name: a 200 x 100 box gives a
  // side of 50 and a glyph of 50 x 37.
  const QRect glyph(box.center().x() - side / 2, box.center().y() - side * 3 / 4, side, side * 3 / 4);
  if (side >= 8) DrawFilmGlyph(painter, glyph);
  painter.setFont(WindowFont());
  painter.setPen(QColor(40, 40, 60));
  const QRect textBox(box.left(), glyph.bottom() + 4, box.width(), box.bottom() - glyph.bottom() - 3);
  painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, movieName);
  painter.restore();
}

}  // namespace bookview
