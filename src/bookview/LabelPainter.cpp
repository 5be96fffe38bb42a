#include "bookview/LabelPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <optional>

#include "album/Limits.h"
#include "bookview/BitmapImage.h"
#include "bookview/Coverage.h"
#include "bookview/GlyphMasks.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelPictures.h"
#include "bookview/LabelStyle.h"
#include "bookview/TextColours.h"
#include "bookview/VisibleRowPart.h"
#include "gfx/Arith.h"

namespace bookview {

namespace {

using album::TPageLabel;

// The label's back colour and background picture over `image`, which holds the part `shown` of a
// label of `size`.
void PaintBackground(QImage& image, const TPageLabel& label, QSize size, const QRect& shown) {
  FillPixels(image, ColorOf(label.Text.BackColor).rgb());
  DrawPicture(image, shown.topLeft(), label.Text.BackGround, QRect(QPoint(0, 0), size),
              FitOf(static_cast<int32_t>(label.Text.BackGroundMode)));
}

// Where the text is turned and mirrored. A turned text is one block, turned about its centre,
// which lies at the centre of the text area; mirrors flip the whole text area, so left-aligned
// text ends at the right edge when mirrored sideways.
QTransform TextTransform(const TPageLabel& label, const LabelStyle& style, const QRect& area,
                         LabelLayout& layout) {
  QTransform transform;
  const QPointF areaCentre = QRectF(area).center();
  if (label.Text.FontEffect.HorzMirror || label.Text.FontEffect.VertMirror) {
    transform.translate(areaCentre.x(), areaCentre.y());
    transform.scale(label.Text.FontEffect.HorzMirror ? -1 : 1, label.Text.FontEffect.VertMirror ? -1 : 1);
    transform.translate(-areaCentre.x(), -areaCentre.y());
  }
  if (style.angle != 0) {
    const QPoint shift = area.center() - layout.textBox.center();
    for (LabelRow& row : layout.rows) row.box.translate(shift);
    layout.textBox.translate(shift);
    const QPointF centre = QRectF(layout.textBox).center();
    transform.translate(centre.x(), centre.y());
    transform.rotate(-style.angle);  // anticlockwise, as angles of text are given
    transform.translate(-centre.x(), -centre.y());
  }
  return transform;
}

// Which rows are drawn as outlines. Building and stroking a character's outline costs far more
// than drawing it from the glyph cache: characters too small to show a hollow, and the rows past
// the first kMaxOutlinedCharacters characters that reach the label's `work` (label coordinates),
// are drawn filled. The count is of the whole label's work, whatever part of it is drawn, so that a
// row looks the same in every part.
std::vector<bool> OutlinedRows(const LabelLayout& layout, const QTransform& transform,
                               const LabelStyle& style, const QRect& work) {
  std::vector<bool> outlined(layout.rows.size(), false);
  if (style.outlineWidth <= 0 || style.pixelSize < album::kMinOutlinedFontPixels) return outlined;
  const QRectF visible = transform.inverted().mapRect(QRectF(work));
  const int reach = style.pixelSize / 2 + style.outlineWidth + 1;
  int characters = 0;
  for (size_t i = 0; i < layout.rows.size(); ++i) {
    const std::optional<RowPart> part = VisiblePart(layout.rows[i], layout.font, visible, reach);
    if (!part) continue;
    characters += static_cast<int>(part->text.size());
    if (characters > album::kMaxOutlinedCharacters) break;
    outlined[i] = true;
  }
  return outlined;
}

// The characters' coverage of `work` (label coordinates), drawn filled or as outlines; drawn
// onto blocks of `scale` pixels a side (on a grid fixed to the label, positions in blocks) when
// `scale` is more than 1. Only the characters that reach `work` are drawn.
Coverage DrawCoverage(const LabelLayout& layout, const QTransform& textTransform, const LabelStyle& style,
                      const std::vector<bool>& outlined, const QRect& work, int scale = 1) {
  const QPoint first(gfx::FloorDiv(work.left(), scale), gfx::FloorDiv(work.top(), scale));
  const QPoint last(gfx::FloorDiv(work.right(), scale), gfx::FloorDiv(work.bottom(), scale));
  Coverage coverage(last.x() - first.x() + 1, last.y() - first.y() + 1, first.x(), first.y());
  // From text coordinates to the plane's.
  const QTransform transform = textTransform * QTransform::fromScale(1.0 / scale, 1.0 / scale);
  const QRect planeRect(first, last);
  const bool smooth = style.coverageLevels > 2;
  QFont font = layout.font;
  font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
  const int pixelSize = style.pixelSize;
  // Characters reach past their box (italics, accents) by up to half their height, outlines further.
  const int reach = pixelSize / 2 + style.outlineWidth + 1;
  const QRectF visible = transform.inverted().mapRect(QRectF(planeRect));
  // Lines under or through the characters are drawn with them by the painter only.
  std::optional<GlyphMasks> masks;
  if (!font.underline() && !font.strikeOut()) masks.emplace(transform, smooth, style.outlineWidth);
  // The painter writes straight into the coverage plane, one byte per pixel.
  QImage plane(coverage.values.data(), coverage.width, coverage.height, coverage.width,
               QImage::Format_Alpha8);
  QPainter painter;
  for (size_t i = 0; i < layout.rows.size(); ++i) {
    const LabelRow& row = layout.rows[i];
    const std::optional<RowPart> part = VisiblePart(row, font, visible, reach);
    if (!part) continue;
    // The characters fill the row's top pixelSize pixels, on a baseline near their foot.
    const int baseline = row.box.top() + pixelSize - pixelSize / 7;
    if (masks && (pixelSize >= kMinMaskedGlyphPixels || outlined[i])) {
      masks->Place(transform, part->text, font, QPointF(part->left, baseline), outlined[i]);
      continue;
    }
    if (!painter.isActive()) {
      painter.begin(&plane);
      painter.setRenderHint(QPainter::Antialiasing, smooth);
      painter.setRenderHint(QPainter::TextAntialiasing, smooth);
      painter.translate(-coverage.left, -coverage.top);
      painter.setTransform(transform, true);
      painter.setFont(font);
      painter.setPen(Qt::white);
    }
    if (outlined[i]) {
      QPainterPath path;
      path.addText(part->left, baseline, font, part->text);
      // The outline is filled as a shape, not stroked: a thin pen is drawn as lines cut at the
      // plane's edges, and where a line is cut moves its pixels, so a part would differ.
      QPainterPathStroker stroker;
      stroker.setWidth(style.outlineWidth);
      painter.fillPath(stroker.createStroke(path), Qt::white);
    } else {
      painter.drawText(QPointF(part->left, baseline), part->text);
    }
  }
  if (painter.isActive()) painter.end();
  if (masks) masks->Lay(coverage);
  return coverage;
}

bool NeedsFillImage(const TPageLabel& label, const LabelStyle& style) {
  const album::TFontEffect& fx = label.Text.FontEffect;
  return (fx.Texture.Enabled && !fx.Texture.Picture.IsEmpty()) || fx.Gradual.Enabled || style.noise > 0;
}

// Lays colours over the image through the coverage, the coverage moved by `shift`, at `opacity`
// percent; the image holds the part of the label from `shown`'s corner. `rowColours(y)` gives the
// colours of the label's row y from `left` on, for every pixel the coverage reaches on the image;
// they are opaque, so that their alpha lays the coverage's. Premultiplied "source over", in 16-bit steps the
// compiler does many at once: what lies under a pixel the coverage leaves empty is untouched.
template <class RowColours>
void Compose(QImage& image, QPoint shown, const Coverage& coverage, QPoint shift, int opacity, int left,
             RowColours rowColours) {
  const QPoint origin = QPoint(coverage.left, coverage.top) + shift - shown;
  const QRect target = QRect(origin, QSize(coverage.width, coverage.height)).intersected(image.rect());
  if (target.isEmpty()) return;
  const std::size_t bytes = 4 * static_cast<std::size_t>(target.width());
  // Each coverage value at `opacity`, in each byte of a pixel: looked up, not worked out a pixel at
  // a time.
  uint32_t spread[256];
  for (int v = 0; v < 256; ++v)
    spread[v] = static_cast<uint32_t>(static_cast<uint8_t>(v * opacity / 100)) * 0x01010101u;
  std::vector<uint32_t> pixelAlphas(static_cast<std::size_t>(target.width()));
  const auto* alphas = reinterpret_cast<const uint8_t*>(pixelAlphas.data());
  for (int y = target.top(); y <= target.bottom(); ++y) {
    const uint8_t* cover = coverage.Row(y - origin.y()) + (target.left() - origin.x());
    for (std::size_t x = 0; x < pixelAlphas.size(); ++x) pixelAlphas[x] = spread[cover[x]];
    uint8_t* out = image.scanLine(y) + 4 * static_cast<std::size_t>(target.left());
    const auto* colours =
        reinterpret_cast<const uint8_t*>(rowColours(y + shown.y()) + (target.left() + shown.x() - left));
    for (std::size_t i = 0; i < bytes; ++i) {
      const uint16_t a = alphas[i];
      const uint16_t mixed = static_cast<uint16_t>(colours[i] * a + out[i] * (255 - a) + 127);
      out[i] = static_cast<uint8_t>(mixed / 255);
    }
  }
}

// The rectangle around `rect` that holds every pixel `reach` or fewer pixels away from it.
QRect Around(const QRect& rect, int reach) {
  return rect.adjusted(-reach, -reach, reach, reach);
}

}  // namespace

QImage RenderLabel(const TPageLabel& label, QSize size) {
  return RenderLabelPart(label, size, QRect(QPoint(0, 0), size));
}

QImage RenderLabelPart(const TPageLabel& label, QSize size, const QRect& part) {
  size = size.boundedTo(QSize(album::kMaxLabelSide, album::kMaxLabelSide));
  if (size.isEmpty()) return QImage();
  const QRect whole(QPoint(0, 0), size);
  const QRect shown = part.intersected(whole);
  if (shown.isEmpty()) return QImage();
  QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
  if (label.Text.Transparent)
    FillPixels(image, 0);
  else
    PaintBackground(image, label, size, shown);

  const LabelStyle style = StyleOf(label);
  const int border = LabelBorder(label);
  const QRect area = whole.marginsRemoved(QMargins(border, border, border, border)) - EffectMargins(label);
  LabelLayout layout = LayOutLabel(label, area);
  if (layout.rows.empty()) return image;
  const QTransform transform = TextTransform(label, style, area, layout);

  // Characters may reach past their advance (italics, descenders); effects reach further.
  const int overhang = style.pixelSize / 2;
  const QRect textBounds =
      transform.mapRect(layout.textBox.adjusted(-overhang, -overhang, overhang, overhang));
  // The plane the effects work on for the whole label: what lies past it counts as empty.
  // How far the spray and blurs take from: what they make is exact that far inside the plane.
  const bool shadowed = style.shadow.enabled && style.shadow.alpha > 0;
  const int textReach = SprayAndBlurReach(style.sprayRadius, style.blurRadius);
  const int reach = textReach + style.outlineWidth + BlurReach(style.shadow.blurRadius);
  const QPoint offset(style.shadow.offsetX, style.shadow.offsetY);
  const QRect work = Around(textBounds, reach)
                         .intersected(whole.adjusted(-std::abs(offset.x()), -std::abs(offset.y()),
                                                     std::abs(offset.x()), std::abs(offset.y())));
  if (work.isEmpty()) return image;
  // What of it the shown part takes from: a pixel of the text takes coverage from up to the spray
  // and blur's reach away, one of the shadow from its offset and its blur's reach further.
  QRect needed = Around(shown, textReach);
  if (shadowed) needed |= Around(shown.translated(-offset), textReach + BlurReach(style.shadow.blurRadius));
  const QRect drawn = work.intersected(needed);
  if (drawn.isEmpty()) return image;

  const std::vector<bool> outlined = OutlinedRows(layout, transform, style, work);
  // Under a blur worked out on blocks, the characters are drawn onto the blocks: the blur leaves
  // nothing of their pixels' detail, and they cost a block, not its pixels.
  const int scale = BlurScale(style.blurRadius);
  Coverage coverage;
  if (scale == 1) {
    coverage = DrawCoverage(layout, transform, style, outlined, drawn);
    QuantizeCoverage(coverage, style.coverageLevels);
    SprayAndBlurCoverage(coverage, style.sprayRadius, style.blurRadius);
  } else {
    Coverage blocks = DrawCoverage(layout, transform, style, outlined, drawn, scale);
    QuantizeCoverage(blocks, style.coverageLevels);
    coverage = Coverage(drawn.width(), drawn.height(), drawn.left(), drawn.top());
    SprayAndBlurBlocks(blocks, style.sprayRadius, style.blurRadius, coverage);
  }

  // One colour for every pixel of a row of the image.
  const auto same = [&shown](QRgb colour) {
    return [row = std::vector<QRgb>(static_cast<std::size_t>(shown.width()), colour)](int) {
      return row.data();
    };
  };
  if (shadowed) {
    // Only what falls on the image is blurred.
    const QRect under = shown.translated(-offset);
    const Coverage shadow = BlurredPart(coverage, style.shadow.blurRadius, under.left(), under.top(),
                                        under.width(), under.height());
    Compose(image, shown.topLeft(), shadow, offset, style.shadow.alpha, shown.left(),
            same(style.shadow.color.rgb()));
  }
  if (!NeedsFillImage(label, style)) {
    Compose(image, shown.topLeft(), coverage, QPoint(), style.alpha, shown.left(),
            same(ColorOf(label.Font.Color).rgb()));
    return image;
  }
  const QRect filled = drawn.intersected(shown);
  if (filled.isEmpty()) return image;
  TextColours colours(label, style, transform.mapRect(layout.textBox), filled);
  Compose(image, shown.topLeft(), coverage, QPoint(), style.alpha, filled.left(),
          [&colours](int y) { return colours.Row(y); });
  return image;
}

void PaintLabel(QPainter& painter, const TPageLabel& label, const QRect& rect) {
  // Only the part the painter can reach is drawn: its device, within its clip.
  QRect part(QPoint(0, 0), rect.size());
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() <= QTransform::TxTranslate && painter.device() != nullptr) {
    QRect reachable =
        toDevice.inverted().mapRect(QRect(0, 0, painter.device()->width(), painter.device()->height()));
    if (painter.hasClipping()) reachable &= painter.clipBoundingRect().toAlignedRect();
    part &= reachable.translated(-rect.topLeft());
  }
  const QImage image = RenderLabelPart(label, rect.size(), part);
  if (!image.isNull()) painter.drawImage(rect.topLeft() + part.topLeft(), image);
}

void DrawLabel(gfx::Bitmap& target, const QRect& rect, const TPageLabel& label) {
  if (target.IsEmpty()) return;
  QImage view(reinterpret_cast<uchar*>(target.Data()), target.Width(), target.Height(), target.Width() * 4,
              QImage::Format_RGB32);
  QPainter painter(&view);
  PaintLabel(painter, label, rect);
}

namespace {

void DecodeOrDrop(album::Picture& picture) {
  try {
    picture.Pixels();
  } catch (...) {
    picture = album::Picture();
    throw;
  }
}

}  // namespace

void DecodeLabelPictures(album::TPageLabel& label) {
  DecodeOrDrop(label.Text.BackGround);
  DecodeOrDrop(label.Text.FontEffect.Texture.Picture);
}

}  // namespace bookview
