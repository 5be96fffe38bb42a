#include "bookview/BrokenMark.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "book/PageCaption.h"
#include "bookview/WindowText.h"

namespace bookview {

namespace {

// A record cut before its size leaves the object without one: the mark still needs room for its
// sign and a line of text.
constexpr int kSmallestMarkWidth = 120;
constexpr int kSmallestMarkHeight = 72;
// Below this the mark is its frame only: a sign would not be legible.
constexpr int kSmallestSign = 12;

// A picture torn from corner to corner: a frame with hills and a sun, split by a jagged tear.
void DrawTornPicture(QPainter& painter, const QRect& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(box, QColor(250, 250, 250));
  QPainterPath hills;
  hills.moveTo(box.left(), box.bottom());
  hills.lineTo(box.left() + box.width() * 0.35, box.top() + box.height() * 0.45);
  hills.lineTo(box.left() + box.width() * 0.6, box.top() + box.height() * 0.75);
  hills.lineTo(box.left() + box.width() * 0.8, box.top() + box.height() * 0.55);
  hills.lineTo(box.right() + 1, box.bottom());
  hills.closeSubpath();
  painter.fillPath(hills, QColor(150, 170, 150));
  const qreal sun = box.height() / 7.0;
  painter.setBrush(QColor(225, 190, 90));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(box.left() + box.width() * 0.75, box.top() + box.height() * 0.28), sun, sun);
  QPainterPath tear;
  const int teeth = 5;
  tear.moveTo(box.left() + box.width() * 0.55, box.top());
  for (int i = 1; i <= teeth; ++i) {
    const qreal y = box.top() + box.height() * i / qreal(teeth);
    const qreal x = box.left() + box.width() * (i % 2 == 1 ? 0.42 : 0.56);
    tear.lineTo(x, y);
  }
  painter.setPen(QPen(QColor(200, 60, 50), std::max(box.height() / 14.0, 1.5)));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tear);
  painter.setPen(QPen(QColor(110, 110, 110), 1));
  painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.restore();
}

QString ReasonText(MarkReason reason) {
  return reason == MarkReason::Damaged ? QCoreApplication::translate("BrokenMark", "已损坏，无法显示")
                                       : QCoreApplication::translate("BrokenMark", "内容过大，未显示");
}

// A damaged object cannot show anything: the mark takes its whole place.
void PaintDamageMark(QPainter& painter, const QRect& box, const QString& name, const QFontMetrics& metrics) {
  painter.fillRect(box, QColor(238, 236, 232));
  painter.setPen(QPen(QColor(150, 140, 130), 1, Qt::DashLine));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  const int side = std::min({box.width() / 3, box.height() / 3, 96});
  if (side < kSmallestSign) return;
  const QRect sign(box.center().x() - side / 2, box.center().y() - side * 3 / 4, side, side * 3 / 4);
  DrawTornPicture(painter, sign);
  painter.setPen(QColor(60, 55, 50));
  const QRect textBox(box.left() + 4, sign.bottom() + 4, box.width() - 8, box.bottom() - sign.bottom() - 4);
  const QString shownName = metrics.elidedText(name, Qt::ElideMiddle, textBox.width());
  const QString reason = ReasonText(MarkReason::Damaged);
  painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop,
                   shownName.isEmpty() ? reason : shownName + u'\n' + reason);
}

// An object left out for want of memory often lies over others that did fit: the mark outlines its
// place and names it in a tag at its corner, and lets what lies beneath show.
void PaintBudgetMark(QPainter& painter, const QRect& box, const QString& name, const QFontMetrics& metrics) {
  painter.setPen(QPen(QColor(150, 140, 130), 1, Qt::DashLine));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  const QString reason = ReasonText(MarkReason::OverBudget);
  const QString text = name.isEmpty() ? reason : name + QStringLiteral(": ") + reason;
  const QString shown = metrics.elidedText(text, Qt::ElideMiddle, std::max(box.width() - 8, 0));
  const QRect tag(box.left() + 1, box.top() + 1, metrics.horizontalAdvance(shown) + 8, metrics.height() + 4);
  painter.fillRect(tag, QColor(238, 236, 232));
  painter.setPen(QColor(60, 55, 50));
  painter.drawText(tag, Qt::AlignCenter, shown);
}

}  // namespace

QRect BrokenMarkRect(const gfx::Rect& placed) {
  const int width = placed.Width() > 0 ? placed.Width() : kSmallestMarkWidth;
  const int height = placed.Height() > 0 ? placed.Height() : kSmallestMarkHeight;
  return QRect(placed.left, placed.top, width, height);
}

QString PageMarkName(int page, int pageCount) {
  if (!book::PageHasCaption(page, pageCount)) return {};
  return QCoreApplication::translate("BrokenMark", "第 %1 页").arg(page);
}

void PaintBrokenMark(QPainter& painter, const QRect& box, const QString& name, MarkReason reason) {
  if (box.isEmpty()) return;
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  painter.setFont(WindowFont());
  // One line of the name: line breaks and other control characters it may hold show as blanks.
  QString oneLine = name;
  for (QChar& c : oneLine)
    if (c.category() == QChar::Other_Control) c = u' ';
  const QFontMetrics metrics(painter.font());
  if (reason == MarkReason::OverBudget) {
    PaintBudgetMark(painter, box, oneLine, metrics);
  } else {
    PaintDamageMark(painter, box, oneLine, metrics);
  }
  painter.restore();
}

}  // namespace bookview
