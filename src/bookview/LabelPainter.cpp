#include "bookview/LabelPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <optional>

#include "album/Limits.h"
#include "bookview/BitmapImage.h"
#include "bookview/Coverage.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelStyle.h"
#include "bookview/VisibleRowPart.h"

namespace bookview {

namespace {

using album::TPageLabel;

// Draws `picture` in `box` the way a background or texture mode says: repeated from the box's
// corner, stretched over it, centred in it, or once at its corner.
enum class PictureFit { tiled, stretched, centred, corner };

void DrawPicture(QPainter& painter, const album::Picture& picture, const QRect& box, PictureFit fit) {
  if (picture.IsEmpty()) return;
  const QImage image = ImageOf(picture.Pixels());
  if (image.isNull()) return;
  switch (fit) {
    case PictureFit::tiled: {
      QBrush brush(image);
      brush.setTransform(QTransform::fromTranslate(box.left(), box.top()));
      painter.fillRect(box, brush);
      break;
    }
    case PictureFit::stretched:
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(box, image);
      break;
    case PictureFit::centred:
      painter.drawImage(box.left() + (box.width() - image.width()) / 2,
                        box.top() + (box.height() - image.height()) / 2, image);
      break;
    case PictureFit::corner:
      painter.drawImage(box.topLeft(), image);
      break;
  }
}

PictureFit FitOf(int32_t mode) {
  switch (mode) {
    case 0:
      return PictureFit::tiled;
    case 1:
      return PictureFit::stretched;
    case 3:
      return PictureFit::corner;
    default:
      return PictureFit::centred;
  }
}

void PaintBackground(QImage& image, const TPageLabel& label) {
  QPainter painter(&image);
  painter.fillRect(image.rect(), ColorOf(label.Text.BackColor));
  DrawPicture(painter, label.Text.BackGround, image.rect(),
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

// The characters' coverage of `work` (label coordinates), drawn filled or as outlines. Only the
// characters that reach `work` are drawn.
Coverage DrawCoverage(const LabelLayout& layout, const QTransform& transform, const LabelStyle& style,
                      const QRect& work) {
  Coverage coverage(work.width(), work.height());
  // The painter writes straight into the coverage plane, one byte per pixel.
  QImage mask(coverage.values.data(), work.width(), work.height(), work.width(), QImage::Format_Alpha8);
  {
    QPainter painter(&mask);
    const bool smooth = style.coverageLevels > 2;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    painter.translate(-work.left(), -work.top());
    painter.setTransform(transform, true);
    QFont font = layout.font;
    font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const int pixelSize = style.pixelSize;
    // Characters reach past their box (italics, accents) by up to half their height, outlines further.
    const int reach = pixelSize / 2 + style.outlineWidth + 1;
    const QRectF visible = transform.inverted().mapRect(QRectF(work));
    // Building and stroking a character's outline costs far more than drawing it from the glyph
    // cache: characters too small to show a hollow, and those past the first
    // kMaxOutlinedCharacters of a label, are drawn filled.
    const bool outlines = style.outlineWidth > 0 && pixelSize >= album::kMinOutlinedFontPixels;
    int outlined = 0;
    for (const LabelRow& row : layout.rows) {
      const std::optional<RowPart> part = VisiblePart(row, font, visible, reach);
      if (!part) continue;
      // The characters fill the row's top pixelSize pixels, on a baseline near their foot.
      const int baseline = row.box.top() + pixelSize - pixelSize / 7;
      outlined += static_cast<int>(part->text.size());
      if (outlines && outlined <= album::kMaxOutlinedCharacters) {
        QPainterPath path;
        path.addText(part->left, baseline, font, part->text);
        painter.strokePath(path, QPen(Qt::white, style.outlineWidth));
      } else {
        painter.drawText(QPointF(part->left, baseline), part->text);
      }
    }
  }
  return coverage;
}

bool NeedsFillImage(const TPageLabel& label, const LabelStyle& style) {
  const album::TFontEffect& fx = label.Text.FontEffect;
  return (fx.Texture.Enabled && !fx.Texture.Picture.IsEmpty()) || fx.Gradual.Enabled || style.noise > 0;
}

// The colours the characters are painted with over `work`: a texture, a gradient across the text
// or the font colour, with noise added.
QImage TextFill(const TPageLabel& label, const LabelStyle& style, const QRect& textBounds,
                const QRect& work) {
  const album::TFontEffect& fx = label.Text.FontEffect;
  QImage fill(work.size(), QImage::Format_ARGB32_Premultiplied);
  fill.fill(ColorOf(label.Font.Color));
  {
    QPainter painter(&fill);
    painter.translate(-work.left(), -work.top());
    const QRectF box(textBounds);
    if (fx.Texture.Enabled && !fx.Texture.Picture.IsEmpty()) {
      DrawPicture(painter, fx.Texture.Picture, textBounds, FitOf(static_cast<int32_t>(fx.Texture.Mode)));
    } else if (fx.Gradual.Enabled) {
      const QColor start = ColorOf(fx.Gradual.StartColor), end = ColorOf(fx.Gradual.EndColor);
      QLinearGradient gradient;
      gradient.setColorAt(0, start);
      gradient.setColorAt(1, end);
      switch (fx.Gradual.Style) {
        case album::TGradualStyle::gsRightToLeft:
          gradient.setStart(box.right(), 0), gradient.setFinalStop(box.left(), 0);
          break;
        case album::TGradualStyle::gsTopToBottom:
          gradient.setStart(0, box.top()), gradient.setFinalStop(0, box.bottom());
          break;
        case album::TGradualStyle::gsBottomToTop:
          gradient.setStart(0, box.bottom()), gradient.setFinalStop(0, box.top());
          break;
        case album::TGradualStyle::gsCenterToLR:
          gradient.setStart(box.left(), 0), gradient.setFinalStop(box.right(), 0);
          gradient.setStops({{0, end}, {0.5, start}, {1, end}});
          break;
        case album::TGradualStyle::gsCenterToTB:
          gradient.setStart(0, box.top()), gradient.setFinalStop(0, box.bottom());
          gradient.setStops({{0, end}, {0.5, start}, {1, end}});
          break;
        default:  // gsLeftToRight, and any value outside the list
          gradient.setStart(box.left(), 0), gradient.setFinalStop(box.right(), 0);
          break;
      }
      painter.fillRect(work, gradient);
    }
  }
  if (style.noise > 0) {
    const uint32_t span = static_cast<uint32_t>(2 * style.noise + 1);
    for (int y = 0; y < fill.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(fill.scanLine(y));
      for (int x = 0; x < fill.width(); ++x) {
        const int shift =
            static_cast<int>(PositionHash(x + work.left(), y + work.top(), 0x9015e) % span) - style.noise;
        auto channel = [shift](int v) { return std::clamp(v + shift, 0, 255); };
        row[x] = qRgb(channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])));
      }
    }
  }
  return fill;
}

// Lays `colour` over the image through the coverage placed at `origin`, at `opacity` percent.
// Premultiplied "source over": what lies under a pixel the coverage leaves empty is untouched.
template <class ColourAt>
void Compose(QImage& image, const Coverage& coverage, QPoint origin, int opacity, ColourAt colourAt) {
  const QRect target = QRect(origin, QSize(coverage.width, coverage.height)).intersected(image.rect());
  for (int y = target.top(); y <= target.bottom(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const uint8_t* cover = coverage.Row(y - origin.y());
    for (int x = target.left(); x <= target.right(); ++x) {
      const int a = cover[x - origin.x()] * opacity / 100;
      if (a == 0) continue;
      const QRgb src = colourAt(x - origin.x(), y - origin.y());
      const QRgb dst = out[x];
      auto mix = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
      out[x] = qRgba(mix(qRed(src), qRed(dst)), mix(qGreen(src), qGreen(dst)), mix(qBlue(src), qBlue(dst)),
                     mix(255, qAlpha(dst)));
    }
  }
}

}  // namespace

QImage RenderLabel(const TPageLabel& label, QSize size) {
  size = size.boundedTo(QSize(album::kMaxLabelSide, album::kMaxLabelSide));
  if (size.isEmpty()) return QImage();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (!label.Text.Transparent) PaintBackground(image, label);

  const LabelStyle style = StyleOf(label);
  const int border = LabelBorder(label);
  const QRect area =
      image.rect().marginsRemoved(QMargins(border, border, border, border)) - EffectMargins(label);
  LabelLayout layout = LayOutLabel(label, area);
  if (layout.rows.empty()) return image;
  const QTransform transform = TextTransform(label, style, area, layout);

  // Characters may reach past their advance (italics, descenders); effects reach further.
  const int overhang = style.pixelSize / 2;
  const QRect textBounds =
      transform.mapRect(layout.textBox.adjusted(-overhang, -overhang, overhang, overhang));
  // Three box blurs of radius r reach 3 r.
  const int reach =
      3 * style.blurRadius + style.sprayRadius + style.outlineWidth + 3 * style.shadow.blurRadius;
  const QRect work =
      textBounds.adjusted(-reach, -reach, reach, reach)
          .intersected(image.rect().adjusted(-std::abs(style.shadow.offsetX), -std::abs(style.shadow.offsetY),
                                             std::abs(style.shadow.offsetX), std::abs(style.shadow.offsetY)));
  if (work.isEmpty()) return image;

  Coverage coverage = DrawCoverage(layout, transform, style, work);
  QuantizeCoverage(coverage, style.coverageLevels);
  coverage = SprayCoverage(coverage, style.sprayRadius);
  BlurCoverage(coverage, style.blurRadius);

  if (style.shadow.enabled && style.shadow.alpha > 0) {
    Coverage shadow = coverage;
    BlurCoverage(shadow, style.shadow.blurRadius);
    const QRgb colour = style.shadow.color.rgb();
    Compose(image, shadow, work.topLeft() + QPoint(style.shadow.offsetX, style.shadow.offsetY),
            style.shadow.alpha, [colour](int, int) { return colour; });
  }
  if (!NeedsFillImage(label, style)) {
    const QRgb colour = ColorOf(label.Font.Color).rgb();
    Compose(image, coverage, work.topLeft(), style.alpha, [colour](int, int) { return colour; });
    return image;
  }
  const QImage fill = TextFill(label, style, transform.mapRect(layout.textBox), work);
  Compose(image, coverage, work.topLeft(), style.alpha,
          [&fill](int x, int y) { return reinterpret_cast<const QRgb*>(fill.constScanLine(y))[x]; });
  return image;
}

void PaintLabel(QPainter& painter, const TPageLabel& label, const QRect& rect) {
  const QImage image = RenderLabel(label, rect.size());
  if (!image.isNull()) painter.drawImage(rect.topLeft(), image);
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
