/*
 * Draws two pale bars on a dark disc in a fixed-size widget that starts hidden and is placed
 * against its parent's current width.
 */
#include "slideshow/PauseMark.h"

#include <QPainter>

namespace slideshow {

namespace {

constexpr int kSide = 40;
constexpr int kMargin = 16;

}  // namespace

PauseMark::PauseMark(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pauseMark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  resize(kSide, kSide);
  hide();
}

void PauseMark::Place() {
  if (parentWidget() != nullptr) move(parentWidget()->width() - kSide - kMargin, kMargin);
  // Siblings created later stack above the mark until it is raised again.
  raise();
}

void PauseMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 110));
  painter.drawEllipse(rect());
  painter.setBrush(QColor(255, 255, 255, 200));
  // With a side of 40, bars are 5 wide and 16 high, starting at x 13 and 22.
  const int barWidth = kSide / 8;
  const int barHeight = kSide * 2 / 5;
  const int top = (kSide - barHeight) / 2;
  painter.drawRect(kSide / 2 - barWidth - barWidth / 2, top, barWidth, barHeight);
  painter.drawRect(kSide / 2 + barWidth / 2, top, barWidth, barHeight);
}

}  // namespace slideshow
