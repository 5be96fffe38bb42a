#pragma once

#include <cstdint>

#include "gfx/Bitmap.h"

namespace gfx {

// Colours as the album stores them: a 32-bit value whose low three bytes are red, green and blue
// (red lowest), or, with the top byte 0xFF, the index of a system colour in the low byte.
using ColorValue = int32_t;

constexpr ColorValue kSystemColorFlag = static_cast<ColorValue>(0xFF000000u);
constexpr ColorValue SystemColor(int index) {
  return kSystemColorFlag | index;
}

constexpr ColorValue kColorWindow = SystemColor(5);         // window background
constexpr ColorValue kColorActiveBorder = SystemColor(10);  // border of the active window

// The pixel a colour value is painted with. System colours take the desktop's usual light scheme;
// an unknown system index gives black.
Pixel PixelFromColor(ColorValue color);

}  // namespace gfx
