#include "bookview/VisibleRowPart.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "album/Limits.h"

namespace bookview {

namespace {

// The characters of `part` that reach from `left` to `right`, cut where the shaped row says.
std::optional<RowPart> ShapedCut(const RowPart& part, const QFont& font, qreal left, qreal right) {
  QTextLayout layout(part.text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) return std::nullopt;
  line.setLineWidth(1e9);
  layout.endLayout();
  const int from = line.xToCursor(left - part.left, QTextLine::CursorBetweenCharacters);
  const int to = line.xToCursor(right - part.left, QTextLine::CursorBetweenCharacters);
  if (to <= from) return std::nullopt;
  return RowPart{part.text.mid(from, to - from), part.left + line.cursorToX(from)};
}

// A long row cut without shaping it whole: the characters' own advances, added from the row's
// left, find those that reach from `left` to `right`, with a few to spare either way for what
// shaping changes (kerning); ShapedCut then cuts that part exactly.
RowPart RoughCut(const RowPart& part, const QFont& font, qreal left, qreal right) {
  constexpr int kSpare = 4;
  const QFontMetricsF metrics(font);
  const int count = static_cast<int>(part.text.size());
  std::vector<qreal> x{part.left};  // x[i]: where character i starts
  int first = -1;
  int end = count;
  for (int i = 0; i < count; ++i) {
    x.push_back(x.back() + metrics.horizontalAdvance(part.text[i]));
    if (first < 0 && x.back() >= left) first = i;
    if (x[i] > right) {
      end = i;
      break;
    }
  }
  if (first < 0) return RowPart{};
  const int from = std::max(first - kSpare, 0);
  const int to = std::min(end + kSpare, count);
  return RowPart{part.text.mid(from, to - from), x[from]};
}

}  // namespace

std::optional<RowPart> VisiblePart(const LabelRow& row, const QFont& font, const QRectF& visible, int reach) {
  const QRectF box = QRectF(row.box).adjusted(-reach, -reach, reach, reach);
  if (box.bottom() < visible.top() || box.top() > visible.bottom()) return std::nullopt;
  const RowPart whole{row.text, qreal(row.box.left())};
  if (box.left() >= visible.left() && box.right() <= visible.right()) return whole;
  const qreal left = visible.left() - reach;
  const qreal right = visible.right() + reach;
  if (row.text.size() <= album::kMaxShapedRowCharacters) return ShapedCut(whole, font, left, right);
  const RowPart rough = RoughCut(whole, font, left, right);
  if (rough.text.isEmpty()) return std::nullopt;
  return ShapedCut(rough, font, left, right);
}

}  // namespace bookview
