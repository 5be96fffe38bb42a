#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "album/PageLabel.h"

namespace bookview {

// Where the rows of a label's text go: the stored lines decoded from code page 936, label tags
// taken out, broken at the label's width when it wraps, each row aligned on its own.
//
// A stored line may start with an alignment tag, "<Left>", "<Center>" or "<Right>" (any case),
// which aligns that line only (leOnlyALine) or every line up to the next tag (leUntilNextLabel).

struct LabelRow {
  QString text;
  QRect box;  // label coordinates: left = aligned start, top = row top, height = character cell
};

struct LabelLayout {
  QFont font;
  std::vector<LabelRow> rows;
  QRect textBox;  // union of the rows' boxes
};

// A stored line as text: decoded from code page 936 and cut to kMaxLabelLineLength.
QString LabelLine(const std::string& line);

// Room the effects need around the text: shadow offsets and blurs, spray and outline.
QMargins EffectMargins(const album::TPageLabel& label);

// The label's inside clamped: its border, brought into a sane range.
int LabelBorder(const album::TPageLabel& label);

// Lays the text out inside `area` (label coordinates). A wrapping label breaks its lines at the
// area's width. Rows that would start below kMaxLabelSide are not laid out, nor lines after the
// first kMaxLabelCharacters characters.
LabelLayout LayOutLabel(const album::TPageLabel& label, const QRect& area);

// The size AutoSize gives the label: the text with its effects and border, turned by the label's
// angle; a wrapping label keeps `width` and fits its height. At most kMaxLabelSide on a side.
QSize LabelAutoSize(const album::TPageLabel& label, int width);

}  // namespace bookview
