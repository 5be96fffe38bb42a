#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace bookview {

// The book window's own texts: the page-number captions, the caption of the automatic-turning
// check box and the name on a Flash movie's stand-in.

// 宋体 at 12 pixels, through the same font stand-ins the labels use.
QFont WindowFont();
QColor WindowTextColour();

// The size of a one-line caption in the window font.
QSize CaptionSize(const QString& text);
// A one-line caption in `box`: from the left edge, centred from top to bottom.
void PaintCaption(QPainter& painter, const QRect& box, const QString& text);

}  // namespace bookview
