#include "bookview/TextColours.h"

#include <algorithm>

#include "bookview/BitmapImage.h"
#include "bookview/Coverage.h"
#include "bookview/LabelPictures.h"

namespace bookview {

namespace {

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

}  // namespace

TextColours::TextColours(const album::TPageLabel& label, const LabelStyle& style, const QRect& textBounds,
                         const QRect& part)
    : part_(part),
      noise_(style.noise),
      row_(static_cast<std::size_t>(part.width()), ColorOf(label.Font.Color).rgb()),
      hashes_(static_cast<std::size_t>(part.width())),
      shifts_(4 * static_cast<std::size_t>(part.width())) {
  const album::TFontEffect& fx = label.Text.FontEffect;
  if (fx.Texture.Enabled && !fx.Texture.Picture.IsEmpty()) {
    texture_ = QImage(part.size(), QImage::Format_ARGB32_Premultiplied);
    FillPixels(texture_, ColorOf(label.Font.Color).rgb());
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

const QRgb* TextColours::Row(int y) {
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

void TextColours::AddNoise(int y) {
  const uint32_t span = static_cast<uint32_t>(2 * noise_ + 1);
  PositionHashes(part_.left(), y, 0x9015e, hashes_);
  constexpr int kAlphaByte = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
  for (std::size_t x = 0; x < hashes_.size(); ++x) {
    const auto shift = static_cast<int16_t>(static_cast<int>(((hashes_[x] >> 16) * span) >> 16) - noise_);
    for (std::size_t c = 0; c < 4; ++c) shifts_[4 * x + c] = c == kAlphaByte ? int16_t{0} : shift;
  }
  // Through local pointers: bytes written through the row could be the members' for all the
  // compiler knows, which would keep it from doing many at once.
  auto* bytes = reinterpret_cast<uint8_t*>(row_.data());
  const int16_t* shifts = shifts_.data();
  const std::size_t count = shifts_.size();
  for (std::size_t i = 0; i < count; ++i)
    bytes[i] = static_cast<uint8_t>(std::clamp<int16_t>(static_cast<int16_t>(bytes[i] + shifts[i]), 0, 255));
}

}  // namespace bookview
