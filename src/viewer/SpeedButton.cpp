/*
 * Paints a flat button from its glyph image: the enter and leave handlers record the hover state
 * and ask for a repaint, and paintEvent draws from that state and the pressed state.
 */
#include "viewer/SpeedButton.h"

#include <QPainter>

namespace viewer {

TSpeedButton::TSpeedButton(const QImage& glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph) {
  setFixedSize(glyph.size());
  setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::SetGlyph(const QImage& glyph) {
  glyph_ = glyph;
  update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Pressed, the glyph moves by a pixel as a flat button's does.
  const int shift = isDown() ? 1 : 0;
  // Filled before the glyph is drawn, so the lightening stays behind the glyph's opaque parts.
  if (hovered_ && highlight_) painter.fillRect(rect(), QColor(255, 255, 255, 70));
  painter.drawImage(shift, shift, glyph_);
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

}  // namespace viewer
