#include "cli/skins/DrawDefaultSkin.h"

#include <algorithm>
#include <stdexcept>

#include "gfx/Jpeg.h"

namespace cli {
namespace {

struct SkinLook {
  int width, height;
  uint8_t red, green, blue;  // the colour at the middle
  int shadeFrom;             // 0 none, 1 darker to the left edge, 2 darker to the right edge, 3 both
};

// Covers in a deep blue-green, pages in warm paper white with a little shade toward the spine.
constexpr SkinLook kLooks[6] = {
    {467, 594, 34, 78, 92, 3},    {467, 594, 28, 64, 76, 3},  {467, 594, 250, 246, 236, 2},
    {467, 594, 250, 246, 236, 1}, {1024, 645, 60, 60, 64, 0}, {961, 612, 44, 44, 48, 3},
};

uint8_t Darker(uint8_t value, int percent) {
  return static_cast<uint8_t>(value * (100 - percent) / 100);
}

}  // namespace

std::vector<uint8_t> DrawDefaultSkin(int item) {
  if (item < 0 || item >= 6) throw std::out_of_range("no skin picture " + std::to_string(item));
  const SkinLook& look = kLooks[item];
  gfx::Bitmap bitmap(look.width, look.height);
  // Every row is the same: the first is made, the others copied from it, in memory order.
  gfx::Pixel* first = bitmap.Row(0);
  for (int x = 0; x < look.width; ++x) {
    // Up to 12 percent darker over the outer twentieth of the width.
    const int band = look.width / 20;
    int shade = 0;
    if ((look.shadeFrom & 1) && x < band) shade = 12 * (band - x) / band;
    if ((look.shadeFrom & 2) && x >= look.width - band) shade = 12 * (x - (look.width - band) + 1) / band;
    first[x] = gfx::MakePixel(Darker(look.red, shade), Darker(look.green, shade), Darker(look.blue, shade));
  }
  for (int y = 1; y < look.height; ++y) std::copy(first, first + look.width, bitmap.Row(y));
  return gfx::EncodeJpeg(bitmap, 85);
}

}  // namespace cli
