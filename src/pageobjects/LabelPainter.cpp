/*
 * Measures and paints label text from one shared layout. The stored lines are converted from code
 * page 936, broken into rows when a width limit applies, and spaced by a pitch taken from the
 * font's pixel size. LabelTextSize and PaintLabel use the same font, rows and row distance, so a
 * change to one of these steps alters both the measured size and the drawing.
 */
#include "pageobjects/LabelPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "album/CodePage.h"
#include "gfx/Bitmap.h"
#include "gfx/Color.h"

namespace pageobjects {

namespace {

// One laid-out row of text: its characters and its natural width.
struct Row {
  QString text;
  int width = 0;
};

// Distance from one row to the next: the character height plus RowPitch percent of it.
int RowAdvance(const album::TPageLabel& label, const QFont& font) {
  // Relies on LabelFont having set a pixel size; a font sized in points would give -1 here. With
  // 20 pixels and a RowPitch of 50 the advance is 30; a negative pitch counts as 0.
  const int height = font.pixelSize();
  return height + height * std::max(label.Text.RowPitch, 0) / 100;
}

// Breaks one stored line at `maxWidth` (at spaces where possible, between characters otherwise:
// Chinese text has no spaces).
void BreakLine(const QString& line, const QFont& font, const QFontMetrics& metrics, int maxWidth,
               std::vector<Row>& rows) {
  QTextLayout layout(line, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    // The row has no length until its width is set, so this must come before the text is cut out.
    row.setLineWidth(maxWidth);
    // Spaces at a break are dropped, so that alignment goes by the characters that show.
    const QString text = line.mid(row.textStart(), row.textLength()).trimmed();
    rows.push_back(Row{text, metrics.horizontalAdvance(text)});
  }
  layout.endLayout();
  if (line.isEmpty()) rows.push_back(Row{});
}

std::vector<Row> LayRows(const album::TPageLabel& label, const QFont& font, const QFontMetrics& metrics,
                         int maxWidth) {
  std::vector<Row> rows;
  for (const QString& line : LabelLines(label)) {
    // A width of 0 or less means no limit: each stored line then stays one row, even in a wrapping
    // label.
    if (label.Text.WordWrap && maxWidth > 0) {
      BreakLine(line, font, metrics, maxWidth, rows);
    } else {
      rows.push_back(Row{line, metrics.horizontalAdvance(line)});
    }
  }
  return rows;
}

}  // namespace

QColor ColorOf(int32_t colorValue) {
  const gfx::Pixel p = gfx::PixelFromColor(colorValue);
  return QColor(gfx::RedOf(p), gfx::GreenOf(p), gfx::BlueOf(p));
}

QFont LabelFont(const album::TLabelFont& font) {
  QFont f(QString::fromStdString(album::Utf8FromCp936(font.Name)));
  // A negative height is the character height in pixels; a positive one the cell height,
  // of which the characters take about five sixths.
  const int pixels = font.Height < 0 ? -font.Height : font.Height * 5 / 6;
  // A Height of -16 gives 16 pixels and 24 gives 20. Qt needs a size above zero, so a Height of 0
  // becomes 1.
  f.setPixelSize(std::max(pixels, 1));
  f.setBold((font.Style & album::kFsBold) != 0);
  f.setItalic((font.Style & album::kFsItalic) != 0);
  f.setUnderline((font.Style & album::kFsUnderline) != 0);
  f.setStrikeOut((font.Style & album::kFsStrikeOut) != 0);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QStringList LabelLines(const album::TPageLabel& label) {
  QStringList lines;
  for (const std::string& line : label.Text.Lines)
    lines << QString::fromStdString(album::Utf8FromCp936(line));
  return lines;
}

QSize LabelTextSize(const album::TPageLabel& label) {
  const QFont font = LabelFont(label.Font);
  const QFontMetrics metrics(font);
  const std::vector<Row> rows = LayRows(label, font, metrics, 0);
  int width = 0;
  for (const Row& row : rows) width = std::max(width, row.width);
  // A label without lines still gets the height of one row. The pitch counts only between rows:
  // three rows with an advance of 30 and a font height of 24 take 2 * 30 + 24 = 84, before the
  // border is added on both sides.
  const int height = rows.empty()
                         ? metrics.height()
                         : RowAdvance(label, font) * static_cast<int>(rows.size() - 1) + metrics.height();
  return QSize(width + 2 * label.Border, height + 2 * label.Border);
}

void PaintLabel(QPainter& painter, const album::TPageLabel& label, const QRect& rect) {
  painter.save();
  if (!label.Text.Transparent) painter.fillRect(rect, ColorOf(label.Text.BackColor));
  const QFont font = LabelFont(label.Font);
  const QFontMetrics metrics(font);
  painter.setFont(font);
  painter.setPen(ColorOf(label.Font.Color));
  painter.setRenderHint(QPainter::TextAntialiasing, label.Text.Quality != album::TLabelQuality::aqNone);
  const QRect inner = rect.adjusted(label.Border, label.Border, -label.Border, -label.Border);
  int top = inner.top();
  for (const Row& row : LayRows(label, font, metrics, inner.width())) {
    int left = inner.left();
    // In an inner width of 100, a row 60 wide moves right by 20 when centred and by 40 when
    // right-aligned. A row wider than the space gets a negative shift and begins left of it.
    if (label.Text.Alignment == album::TAlignment::taCenter) left += (inner.width() - row.width) / 2;
    if (label.Text.Alignment == album::TAlignment::taRightJustify) left += inner.width() - row.width;
    // drawText takes the baseline, not the top of the row, hence the ascent.
    painter.drawText(left, top + metrics.ascent(), row.text);
    top += RowAdvance(label, font);
  }
  painter.restore();
}

}  // namespace pageobjects
