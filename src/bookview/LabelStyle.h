#pragma once

#include <QColor>
#include <cstdint>

#include "album/PageLabel.h"

namespace bookview {

// The drawing values of a label's font effects, each brought into its sane range (album/Limits.h),
// so that no stored value can overflow the arithmetic or make drawing slow. Sizes are pixels.
struct LabelShadow {
  bool enabled = false;
  int blurRadius = 0;
  int alpha = 0;  // percent
  QColor color;
  int offsetX = 0;
  int offsetY = 0;
};

struct LabelStyle {
  int pixelSize = 1;        // character height
  int alpha = 100;          // percent
  int blurRadius = 0;       // of the text itself
  int angle = 0;            // degrees anticlockwise, 0 .. 359
  int noise = 0;            // colour steps added or taken at random per pixel
  int sprayRadius = 0;      // pixels scatter up to this far
  int outlineWidth = 0;     // 0: filled characters
  int coverageLevels = 10;  // grey levels of the character edges; 2 is no smoothing
  LabelShadow shadow;
};

LabelStyle StyleOf(const album::TPageLabel& label);

// The colour a stored colour value paints with (numbers and system colours).
QColor ColorOf(int32_t colorValue);

// A blur of `percent` (0 .. 100) on characters `pixelSize` high: at 100 the blur reaches an eighth
// of the character height, at least a pixel when there is any blur.
int BlurRadius(int32_t percent, int pixelSize);

}  // namespace bookview
