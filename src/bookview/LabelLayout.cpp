#include "bookview/LabelLayout.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "album/CodePage.h"
#include "album/Limits.h"
#include "bookview/LabelFont.h"
#include "bookview/LabelStyle.h"

namespace bookview {

namespace {

using album::TAlignment;

// A stored line with its alignment tag taken off.
struct TaggedLine {
  QString text;
  std::optional<TAlignment> alignment;
};

TaggedLine TakeTag(const QString& line) {
  static const std::pair<QString, TAlignment> kTags[] = {
      {QStringLiteral("<left>"), TAlignment::taLeftJustify},
      {QStringLiteral("<center>"), TAlignment::taCenter},
      {QStringLiteral("<right>"), TAlignment::taRightJustify}};
  for (const auto& [tag, alignment] : kTags)
    if (line.startsWith(tag, Qt::CaseInsensitive)) return {line.mid(tag.size()), alignment};
  return {line, std::nullopt};
}

// Distance from one row's top to the next: the character height plus RowPitch percent of it.
int RowAdvance(const album::TPageLabel& label, int pixelSize) {
  const int pitch =
      std::clamp(static_cast<int>(label.Text.RowPitch), album::kMinRowPitch, album::kMaxRowPitch);
  return std::max(1, pixelSize + pixelSize * pitch / 100);
}

// The height of a row's box: the characters and the descenders of Latin letters below them.
int RowHeight(int pixelSize) {
  return pixelSize + pixelSize / 6;
}

// Breaks one line at `maxWidth` (at spaces where possible, between characters otherwise: Chinese
// text has no spaces).
QStringList BreakLine(const QString& line, const QFont& font, int maxWidth) {
  QStringList rows;
  QTextLayout layout(line, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLineWidth(maxWidth);
    rows << line.mid(row.textStart(), row.textLength()).trimmed();
  }
  layout.endLayout();
  if (rows.isEmpty()) rows << QString();
  return rows;
}

// A row's width, up to kMaxLabelSide * 4 (no label shows more of a row).
int RowWidth(const QFontMetrics& metrics, const QString& text) {
  constexpr int kMost = album::kMaxLabelSide * 4;
  if (text.size() <= album::kMaxShapedRowCharacters) return std::min(metrics.horizontalAdvance(text), kMost);
  int width = 0;
  for (const QChar character : text) {
    width += metrics.horizontalAdvance(character);
    if (width >= kMost) return kMost;
  }
  return width;
}

int AlignedLeft(TAlignment alignment, const QRect& area, int width) {
  switch (alignment) {
    case TAlignment::taCenter:
      return area.left() + (area.width() - width) / 2;
    case TAlignment::taRightJustify:
      return area.left() + area.width() - width;
    case TAlignment::taLeftJustify:
      break;
  }
  return area.left();
}

}  // namespace

QString LabelLine(const std::string& line) {
  // A character takes at most two bytes; only the part that is laid out is decoded.
  const std::string_view head = std::string_view(line).substr(0, 2 * album::kMaxLabelLineLength);
  return QString::fromStdString(album::Utf8FromCp936(head)).left(album::kMaxLabelLineLength);
}

int LabelBorder(const album::TPageLabel& label) {
  return std::clamp(static_cast<int>(label.Border), 0, album::kMaxLabelBorder);
}

QMargins EffectMargins(const album::TPageLabel& label) {
  const LabelStyle style = StyleOf(label);
  // A blur of radius r visibly reaches about 2 r (its faint tail goes further).
  const int around = 2 * style.blurRadius + style.sprayRadius + style.outlineWidth;
  QMargins margins(around, around, around, around);
  if (style.shadow.enabled) {
    const int blur = around + 2 * style.shadow.blurRadius;
    margins.setLeft(std::max(margins.left(), blur - style.shadow.offsetX));
    margins.setRight(std::max(margins.right(), blur + style.shadow.offsetX));
    margins.setTop(std::max(margins.top(), blur - style.shadow.offsetY));
    margins.setBottom(std::max(margins.bottom(), blur + style.shadow.offsetY));
  }
  return margins;
}

LabelLayout LayOutLabel(const album::TPageLabel& label, const QRect& area) {
  LabelLayout layout;
  layout.font = LabelFont(label.Font);
  const QFontMetrics metrics(layout.font);
  const int pixelSize = FontPixelSize(label.Font.Height);
  const int advance = RowAdvance(label, pixelSize);
  const bool wrap = label.Text.WordWrap && area.width() > 0;
  const bool tagsLast = label.Text.LabelEffect == album::TLabelEffect::leUntilNextLabel;

  TAlignment lasting = label.Text.Alignment;
  int top = area.top();
  int characters = 0;
  for (const std::string& stored : label.Text.Lines) {
    // Rows that start this far down cannot show on any label, nor can this many characters.
    if (top - area.top() > album::kMaxLabelSide || characters > album::kMaxLabelCharacters) break;
    const TaggedLine line = TakeTag(LabelLine(stored));
    characters += static_cast<int>(line.text.size());
    const TAlignment alignment = line.alignment.value_or(lasting);
    if (tagsLast) lasting = alignment;
    const QStringList rows = wrap ? BreakLine(line.text, layout.font, area.width()) : QStringList{line.text};
    for (const QString& text : rows) {
      if (top - area.top() > album::kMaxLabelSide) break;
      const int width = RowWidth(metrics, text);
      const QRect box(AlignedLeft(alignment, area, width), top, width, RowHeight(pixelSize));
      layout.rows.push_back(LabelRow{text, box});
      layout.textBox = layout.textBox.united(box);
      top += advance;
    }
  }
  return layout;
}

QSize LabelAutoSize(const album::TPageLabel& label, int width) {
  const int border = LabelBorder(label);
  const QMargins margins = EffectMargins(label);
  const int sideRoom = 2 * border + margins.left() + margins.right();
  const bool wrap = label.Text.WordWrap;
  const QRect area(0, 0, wrap ? std::max(width - sideRoom, 1) : 0, 0);
  const QSize text = LayOutLabel(label, area).textBox.size();

  // A turned text needs the box around its turned rectangle.
  const double radians = StyleOf(label).angle * M_PI / 180.0;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  const int textWidth = static_cast<int>(std::ceil(text.width() * c + text.height() * s - 1e-9));
  const int textHeight = static_cast<int>(std::ceil(text.width() * s + text.height() * c - 1e-9));

  const int w = wrap ? width : textWidth + sideRoom;
  const int h = textHeight + 2 * border + margins.top() + margins.bottom();
  return QSize(std::clamp(w, 1, album::kMaxLabelSide), std::clamp(h, 1, album::kMaxLabelSide));
}

}  // namespace bookview
