#include "bookview/LabelPainter.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "album/Limits.h"
#include "bookview/BitmapImage.h"
#include "bookview/Coverage.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelStyle.h"
#include "bookview/PathCoverage.h"
#include "bookview/VisibleRowPart.h"

namespace bookview {

namespace {

using album::TPageLabel;

// Draws `picture` in `box` the way a background or texture mode says: repeated from the box's
// corner, stretched over it, centred in it, or once at its corner.
enum class PictureFit { tiled, stretched, centred, corner };

// Where a pixel of a picture stretched over `length` pixels takes from: the picture's pixel `from`
// and the next, `weight` / 256 of the way to the next. Worked out from the pixel's own position,
// never from its neighbour's, so that every part of a label is drawn with the same pixels.
struct Sample {
  int from = 0;
  int next = 0;
  int weight = 0;
};

Sample SampleAt(int position, int length, int pictureLength) {
  // The centre of the pixel, in 1/256 picture pixels, less half a pixel: where between two
  // picture pixels' centres it lies.
  const int64_t at = ((2 * static_cast<int64_t>(position) + 1) * pictureLength * 256) / (2 * length) - 128;
  if (at <= 0) return {0, 0, 0};
  const int from = static_cast<int>(std::min<int64_t>(at >> 8, pictureLength - 1));
  return {from, std::min(from + 1, pictureLength - 1), static_cast<int>(at & 255)};
}

// The picture stretched over `box` (label coordinates), smoothly, into `target`, which holds the
// label from `corner` on.
void DrawStretched(QImage& target, QPoint corner, const QImage& source, const QRect& box) {
  const QRect part = box.intersected(QRect(corner, target.size()));
  if (part.isEmpty()) return;
  const QImage picture = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::vector<Sample> columns;
  columns.reserve(static_cast<size_t>(part.width()));
  for (int x = part.left(); x <= part.right(); ++x)
    columns.push_back(SampleAt(x - box.left(), box.width(), picture.width()));
  const auto mix = [](QRgb a, QRgb b, int weight) {
    const auto channel = [weight](int p, int q) { return p + (((q - p) * weight + 128) >> 8); };
    return qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)),
                 channel(qAlpha(a), qAlpha(b)));
  };
  // Each row of the picture's columns that are sampled is first blended between its two picture
  // rows, byte by byte (the compiler does many at once), then each pixel between two columns.
  const int firstColumn = columns.front().from, lastColumn = columns.back().next;
  const std::size_t bytes = 4 * static_cast<std::size_t>(lastColumn - firstColumn + 1);
  std::vector<uint8_t> between(bytes);
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const Sample row = SampleAt(y - box.top(), box.height(), picture.height());
    const uint8_t* upper = picture.constScanLine(row.from) + 4 * static_cast<std::size_t>(firstColumn);
    const uint8_t* lower = picture.constScanLine(row.next) + 4 * static_cast<std::size_t>(firstColumn);
    for (std::size_t i = 0; i < bytes; ++i)
      between[i] = static_cast<uint8_t>(upper[i] + (((lower[i] - upper[i]) * row.weight + 128) >> 8));
    const auto* blended = reinterpret_cast<const QRgb*>(between.data());
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y - corner.y())) + (part.left() - corner.x());
    for (const Sample& column : columns)
      *out++ = mix(blended[column.from - firstColumn], blended[column.next - firstColumn], column.weight);
  }
}

// Draws the picture into `target`, which holds the label from `corner` on.
void DrawPicture(QImage& target, QPoint corner, const album::Picture& picture, const QRect& box,
                 PictureFit fit) {
  if (picture.IsEmpty()) return;
  const QImage image = ImageOf(picture.Pixels());
  if (image.isNull()) return;
  if (fit == PictureFit::stretched) {
    DrawStretched(target, corner, image, box);
    return;
  }
  QPainter painter(&target);
  painter.translate(-corner.x(), -corner.y());
  switch (fit) {
    case PictureFit::tiled: {
      QBrush brush(image);
      brush.setTransform(QTransform::fromTranslate(box.left(), box.top()));
      painter.fillRect(box, brush);
      break;
    }
    case PictureFit::stretched:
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

// The label's back colour and background picture over `image`, which holds the part `shown` of a
// label of `size`.
void PaintBackground(QImage& image, const TPageLabel& label, QSize size, const QRect& shown) {
  image.fill(ColorOf(label.Text.BackColor));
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

// Large characters, and outlined ones, are filled or stroked as paths, which costs with every pixel
// and edge of each one; a label's rows of large characters overlap and repeat the same few
// characters. Those are drawn once each into a mask of their own, turned as the text is, and the
// mask is laid on the plane at the whole pixel nearest to where the character stands. (A mask holds
// its whole character: a thin outline is never cut at a plane's edge, where cutting its lines would
// move their pixels.) The masks are filled by PathCoverage, several times faster than the painter
// fills such paths. Smaller filled characters come from the painter's own glyph cache.
constexpr int kMinMaskedGlyphPixels = 64;

class GlyphMasks {
 public:
  GlyphMasks(const QTransform& transform, bool smooth, int outlineWidth)
      : turn_(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0),
        smooth_(smooth),
        outlineWidth_(outlineWidth) {}

  // Places the characters of `text`, starting at `origin` on its baseline (text coordinates);
  // `transform` takes text coordinates to the plane's.
  void Place(const QTransform& transform, const QString& text, const QFont& font, QPointF origin,
             bool outlined) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return;
    line.setLineWidth(1e9);
    layout.endLayout();
    const qreal ascent = line.ascent();
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QRawFont raw = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      const QString face = raw.familyName() + QLatin1Char('/') + raw.styleName();
      for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QPointF at = transform.map(origin + positions[i] - QPointF(0, ascent));
        const QPoint pixel(static_cast<int>(std::floor(at.x() + 0.5)),
                           static_cast<int>(std::floor(at.y() + 0.5)));
        const Key key{face, glyphs[i], outlined};
        Shape& shape = shapes_[key];
        if (shape.uses++ == 0) shape.raw = raw;
        placed_.push_back({key, pixel});
      }
    }
  }

  // Lays the placed characters on the plane, in order. A character placed more than once is drawn
  // once into a mask of its own; one placed once is drawn only where it meets the plane (most
  // large characters reach past its edges). Both give the same pixels where they meet the plane.
  void Lay(Coverage& plane) {
    const QRect planeRect(plane.left, plane.top, plane.width, plane.height);
    for (const Placed& placed : placed_) {
      Shape& shape = shapes_[placed.key];
      if (!shape.made) MakePath(placed.key, shape);
      if (shape.uses > 1) {
        if (shape.mask.isNull()) shape.mask = Draw(shape, shape.box);
        LayMask(plane, shape.mask, placed.pixel + shape.box.topLeft());
      } else {
        const QRect part = shape.box.intersected(planeRect.translated(-placed.pixel));
        if (!part.isEmpty()) LayMask(plane, Draw(shape, part), placed.pixel + part.topLeft());
      }
    }
  }

 private:
  using Key = std::tuple<QString, quint32, bool>;  // face, glyph, outlined
  struct Shape {
    QRawFont raw;
    int uses = 0;
    bool made = false;
    QPainterPath path;  // turned
    QRect box;          // of the turned character, from its origin
    QImage mask;        // Alpha8, over box
  };
  struct Placed {
    Key key;
    QPoint pixel;  // of the character's origin, on the plane
  };

  void MakePath(const Key& key, Shape& shape) const {
    QPainterPath path = shape.raw.pathForGlyph(std::get<1>(key));
    if (std::get<2>(key)) {
      QPainterPathStroker stroker;
      stroker.setWidth(outlineWidth_);
      path = stroker.createStroke(path);
    }
    shape.path = turn_.map(path);
    shape.box = shape.path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    shape.made = true;
  }

  // The character's coverage over `part` of its box.
  QImage Draw(const Shape& shape, const QRect& part) const { return PathCoverage(shape.path, part, smooth_); }

  // "Source over" of the mask's coverage onto the plane's, the mask's corner at `corner` (plane
  // coordinates).
  static void LayMask(Coverage& plane, const QImage& mask, QPoint corner) {
    const QRect onPlane =
        QRect(corner, mask.size()).intersected(QRect(plane.left, plane.top, plane.width, plane.height));
    for (int y = onPlane.top(); y <= onPlane.bottom(); ++y) {
      const uint8_t* from = mask.constScanLine(y - corner.y()) + (onPlane.left() - corner.x());
      uint8_t* to = plane.Row(y - plane.top) + (onPlane.left() - plane.left);
      // to + m (255 - to) / 255, rounded, in 16-bit steps the compiler does many at once (an
      // empty mask pixel leaves the plane as it was).
      for (int x = 0; x < onPlane.width(); ++x) {
        const uint16_t m = from[x];
        const uint16_t t = static_cast<uint16_t>(to[x] * (255 - m) + 128);
        to[x] = static_cast<uint8_t>(m + ((t + (t >> 8)) >> 8));
      }
    }
  }

  QTransform turn_;  // the text's turn and mirrors, without its place
  bool smooth_;
  int outlineWidth_;
  std::map<Key, Shape> shapes_;
  std::vector<Placed> placed_;
};

// The characters' coverage of `work` (label coordinates), drawn filled or as outlines; drawn
// onto blocks of `scale` pixels a side (on a grid fixed to the label, positions in blocks) when
// `scale` is more than 1. Only the characters that reach `work` are drawn.
Coverage DrawCoverage(const LabelLayout& layout, const QTransform& textTransform, const LabelStyle& style,
                      const std::vector<bool>& outlined, const QRect& work, int scale = 1) {
  const QPoint first(FloorDiv(work.left(), scale), FloorDiv(work.top(), scale));
  const QPoint last(FloorDiv(work.right(), scale), FloorDiv(work.bottom(), scale));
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

// The colour a gradient gives at `position` (label coordinates, along its direction) from `start`
// to `stop`: `first` to `last`, or for a gradient from the centre `last` at both ends and `first`
// in the middle. Worked out for each position on its own, so every part of a label matches.
QRgb GradientAt(int position, double start, double stop, QRgb first, QRgb last, bool fromCentre) {
  double t = stop == start ? 0.0 : (position + 0.5 - start) / (stop - start);
  t = std::clamp(t, 0.0, 1.0);
  QRgb from = first, to = last;
  if (fromCentre) {
    from = t < 0.5 ? last : first;
    to = t < 0.5 ? first : last;
    t = t < 0.5 ? 2 * t : 2 * t - 1;
  }
  const int weight = static_cast<int>(t * 256 + 0.5);
  const auto channel = [weight](int a, int b) { return a + (((b - a) * weight + 128) >> 8); };
  return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
              channel(qBlue(from), qBlue(to)));
}

// The colours the characters are painted with over `part` (label coordinates), a row at a time: a
// texture, a gradient across the text or the font colour, with noise added by label position.
class TextColours {
 public:
  TextColours(const TPageLabel& label, const LabelStyle& style, const QRect& textBounds, const QRect& part)
      : part_(part),
        noise_(style.noise),
        row_(static_cast<std::size_t>(part.width()), ColorOf(label.Font.Color).rgb()),
        hashes_(static_cast<std::size_t>(part.width())),
        shifts_(4 * static_cast<std::size_t>(part.width())) {
    const album::TFontEffect& fx = label.Text.FontEffect;
    if (fx.Texture.Enabled && !fx.Texture.Picture.IsEmpty()) {
      texture_ = QImage(part.size(), QImage::Format_ARGB32_Premultiplied);
      texture_.fill(ColorOf(label.Font.Color));
      DrawPicture(texture_, part.topLeft(), fx.Texture.Picture, textBounds,
                  FitOf(static_cast<int32_t>(fx.Texture.Mode)));
    } else if (fx.Gradual.Enabled) {
      const QRectF box(textBounds);
      start_ = ColorOf(fx.Gradual.StartColor).rgb(), end_ = ColorOf(fx.Gradual.EndColor).rgb();
      // Along rows (sideways) or columns, from where to where, from the centre or not.
      bool sideways = true;
      from_ = box.left(), to_ = box.right();
      switch (fx.Gradual.Style) {
        case album::TGradualStyle::gsRightToLeft:
          from_ = box.right(), to_ = box.left();
          break;
        case album::TGradualStyle::gsTopToBottom:
          sideways = false, from_ = box.top(), to_ = box.bottom();
          break;
        case album::TGradualStyle::gsBottomToTop:
          sideways = false, from_ = box.bottom(), to_ = box.top();
          break;
        case album::TGradualStyle::gsCenterToLR:
          fromCentre_ = true;
          break;
        case album::TGradualStyle::gsCenterToTB:
          sideways = false, fromCentre_ = true, from_ = box.top(), to_ = box.bottom();
          break;
        default:  // gsLeftToRight, and any value outside the list
          break;
      }
      down_ = !sideways;
      if (sideways)
        for (int x = 0; x < part.width(); ++x)
          row_[static_cast<std::size_t>(x)] =
              GradientAt(x + part.left(), from_, to_, start_, end_, fromCentre_);
    }
    plain_ = row_;
  }

  // The colours of the label's row `y` from part.left() on.
  const QRgb* Row(int y) {
    if (!texture_.isNull()) {
      const auto* colours = reinterpret_cast<const QRgb*>(texture_.constScanLine(y - part_.top()));
      if (noise_ == 0) return colours;
      std::copy(colours, colours + part_.width(), row_.begin());
    } else if (down_) {
      std::fill(row_.begin(), row_.end(), GradientAt(y, from_, to_, start_, end_, fromCentre_));
    } else if (noise_ > 0) {
      std::copy(plain_.begin(), plain_.end(), row_.begin());
    }
    if (noise_ > 0) AddNoise(y);
    return row_.data();
  }

 private:
  // Red, green and blue of each (opaque) pixel move by the same step; alpha stays. Written for the
  // compiler to do many bytes at once.
  void AddNoise(int y) {
    const uint32_t span = static_cast<uint32_t>(2 * noise_ + 1);
    PositionHashes(part_.left(), y, 0x9015e, hashes_);
    constexpr int kAlphaByte = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
    for (std::size_t x = 0; x < hashes_.size(); ++x) {
      const auto shift = static_cast<int16_t>(static_cast<int>(((hashes_[x] >> 16) * span) >> 16) - noise_);
      for (std::size_t c = 0; c < 4; ++c) shifts_[4 * x + c] = c == kAlphaByte ? int16_t{0} : shift;
    }
    auto* bytes = reinterpret_cast<uint8_t*>(row_.data());
    for (std::size_t i = 0; i < shifts_.size(); ++i)
      bytes[i] =
          static_cast<uint8_t>(std::clamp<int16_t>(static_cast<int16_t>(bytes[i] + shifts_[i]), 0, 255));
  }

  QRect part_;
  int noise_;
  QImage texture_;
  bool down_ = false;  // a gradient down the text: one colour a row
  bool fromCentre_ = false;
  double from_ = 0, to_ = 0;
  QRgb start_ = 0, end_ = 0;
  std::vector<QRgb> plain_;  // a row before noise
  std::vector<QRgb> row_;
  std::vector<uint32_t> hashes_;
  std::vector<int16_t> shifts_;  // for each byte of a row
};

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
  std::vector<uint8_t> alphas(bytes);  // the coverage at `opacity`, for each byte of a pixel
  for (int y = target.top(); y <= target.bottom(); ++y) {
    const uint8_t* cover = coverage.Row(y - origin.y()) + (target.left() - origin.x());
    for (int x = 0; x < target.width(); ++x) {
      const auto a = static_cast<uint8_t>(cover[x] * opacity / 100);
      for (int c = 0; c < 4; ++c) alphas[static_cast<std::size_t>(4 * x + c)] = a;
    }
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
  image.fill(Qt::transparent);
  if (!label.Text.Transparent) PaintBackground(image, label, size, shown);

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
