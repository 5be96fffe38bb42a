#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <vector>

#include "album/PageLabel.h"
#include "bookview/LabelStyle.h"

namespace bookview {

// The colours the characters are painted with over `part` (label coordinates), a row at a time: a
// texture, a gradient across the text or the font colour, with noise added by label position.
class TextColours {
 public:
  TextColours(const album::TPageLabel& label, const LabelStyle& style, const QRect& textBounds,
              const QRect& part);

  // The colours of the label's row `y` from part.left() on.
  const QRgb* Row(int y);

 private:
  // Red, green and blue of each (opaque) pixel move by the same step; alpha stays. Written for the
  // compiler to do many bytes at once.
  void AddNoise(int y);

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

}  // namespace bookview
