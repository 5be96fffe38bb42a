/*
 * Gives the window's texts one font and colour, and measures captions with the same font and
 * alignment it paints them with, so a box sized by CaptionSize fits what PaintCaption draws.
 */
#include "bookview/WindowText.h"

#include <QFontMetrics>
#include <QPainter>

#include "album/CodePage.h"
#include "bookview/LabelFont.h"

namespace bookview {

namespace {

constexpr int kWindowFontPixels = 12;
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

QFont WindowFont() {
  album::TLabelFont stored;
  stored.Name = album::Cp936FromUtf8("宋体");
  stored.Height = -kWindowFontPixels;
  stored.Style = 0;
  return LabelFont(stored);
}

QColor WindowTextColour() {
  return Qt::black;
}

QSize CaptionSize(const QString& text) {
  // Without a wrap flag the empty rectangle does not limit the text's width.
  return QFontMetrics(WindowFont()).boundingRect(QRect(), kCaptionAlignment, text).size();
}

void PaintCaption(QPainter& painter, const QRect& box, const QString& text) {
  painter.save();
  painter.setFont(WindowFont());
  painter.setPen(WindowTextColour());
  painter.drawText(box, kCaptionAlignment, text);
  painter.restore();
}

}  // namespace bookview
