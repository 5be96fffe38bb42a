#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "album/PageLabel.h"

class QPainter;

namespace pageobjects {

// Draws the text of a label record: its lines (code page 936) in the stored font, colour,
// alignment and line pitch, wrapped at the label's width when asked, on the stored back colour
// unless the label is transparent. Shared by the book window, the slide show and the renderer.

QColor ColorOf(int32_t colorValue);
QFont LabelFont(const album::TLabelFont& font);
QStringList LabelLines(const album::TPageLabel& label);

// The size of the text laid out without a width limit (what AutoSize gives the label).
QSize LabelTextSize(const album::TPageLabel& label);

void PaintLabel(QPainter& painter, const album::TPageLabel& label, const QRect& rect);

}  // namespace pageobjects
