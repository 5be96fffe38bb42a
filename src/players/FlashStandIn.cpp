#include "players/FlashStandIn.h"

#include <QPainter>
#include <QPainterPath>

namespace players {

namespace {

// A strip of film: a dark band with sprocket holes and one frame in the middle.
void DrawFilmGlyph(QPainter& painter, const QRect& box) {
  painter.fillRect(box, QColor(40, 40, 40));
  const int hole = std::max(box.height() / 8, 2);
  for (int x = box.left() + hole; x + hole < box.right(); x += hole * 2) {
    painter.fillRect(QRect(x, box.top() + hole / 2, hole, hole), Qt::white);
    painter.fillRect(QRect(x, box.bottom() - hole - hole / 2 + 1, hole, hole), Qt::white);
  }
  const QRect frame = box.adjusted(hole, hole * 2, -hole, -hole * 2);
  painter.fillRect(frame, QColor(120, 160, 210));
  QPainterPath play;
  const QPointF c = QRectF(frame).center();
  const qreal r = std::min(frame.width(), frame.height()) / 3.0;
  play.moveTo(c.x() - r / 2, c.y() - r);
  play.lineTo(c.x() + r, c.y());
  play.lineTo(c.x() - r / 2, c.y() + r);
  play.closeSubpath();
  painter.fillPath(play, Qt::white);
}

}  // namespace

FlashStandIn::FlashStandIn(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void FlashStandIn::SetMovieName(QString name) {
  movieName_ = std::move(name);
  update();
}

void FlashStandIn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(235, 235, 240));
  painter.setPen(QPen(QColor(90, 90, 110), 1));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const int side = std::min(width(), height()) / 2;
  const QRect glyph(rect().center().x() - side / 2, rect().center().y() - side * 3 / 4, side, side * 3 / 4);
  if (side >= 8) DrawFilmGlyph(painter, glyph);
  painter.setPen(QColor(40, 40, 60));
  const QRect textBox(0, glyph.bottom() + 4, width(), height() - glyph.bottom() - 4);
  painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, movieName_);
}

}  // namespace players
