#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>

#include "bookview/LabelLayout.h"

namespace bookview {

// The part of a row that reaches `visible` (text coordinates), `reach` pixels around each character
// included: the whole row when it all lies inside, nothing when the row lies above or below it.
// Only that part is shaped and drawn again, so a row of thousands of characters costs what shows.
struct RowPart {
  QString text;
  qreal left = 0;  // where its first character starts
};

std::optional<RowPart> VisiblePart(const LabelRow& row, const QFont& font, const QRectF& visible, int reach);

}  // namespace bookview
