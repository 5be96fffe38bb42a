/*
 * Turns stored colour values into pixels, either by a table of system colours or by reordering the
 * bytes.
 */
#include "gfx/Color.h"

#include <array>

namespace gfx {

namespace {

// The light desktop scheme, by system colour index (scroll bar, desktop, captions, menus, window,
// frames, text, borders, faces, shadows, highlights ...), as red, green, blue.
constexpr std::array<Pixel, 31> kSystemColors = {
    MakePixel(200, 200, 200), MakePixel(0, 0, 0),       MakePixel(153, 180, 209), MakePixel(191, 205, 219),
    MakePixel(240, 240, 240), MakePixel(255, 255, 255), MakePixel(100, 100, 100), MakePixel(0, 0, 0),
    MakePixel(0, 0, 0),       MakePixel(0, 0, 0),       MakePixel(180, 180, 180), MakePixel(244, 247, 252),
    MakePixel(171, 171, 171), MakePixel(0, 120, 215),   MakePixel(255, 255, 255), MakePixel(240, 240, 240),
    MakePixel(160, 160, 160), MakePixel(109, 109, 109), MakePixel(0, 0, 0),       MakePixel(0, 0, 0),
    MakePixel(255, 255, 255), MakePixel(105, 105, 105), MakePixel(227, 227, 227), MakePixel(0, 0, 0),
    MakePixel(255, 255, 225), MakePixel(0, 0, 0),       MakePixel(0, 102, 204),   MakePixel(185, 209, 234),
    MakePixel(215, 228, 242), MakePixel(0, 120, 215),   MakePixel(240, 240, 240),
};

}  // namespace

// Only a top byte of exactly 0xFF selects the table; any other top byte is ignored and the low
// three bytes are the colour.
Pixel PixelFromColor(ColorValue color) {
  const auto bits = static_cast<uint32_t>(color);
  if ((bits & 0xFF000000u) == 0xFF000000u) {
    const uint32_t index = bits & 0xFFu;
    // The low byte can reach 255 but the table ends at 30, hence the bound; 0xFF000005 gives entry
    // 5, white.
    return index < kSystemColors.size() ? kSystemColors[index] : MakePixel(0, 0, 0);
  }
  // Red sits lowest in the value but highest in the pixel's colour bytes: 0x000000FF becomes
  // 0xFFFF0000.
  return MakePixel(static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                   static_cast<uint8_t>(bits >> 16));
}

}  // namespace gfx
