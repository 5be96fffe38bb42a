#include "book/SlidePlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "album/Limits.h"
#include "gfx/Arith.h"

namespace book {

namespace {

// A scaled coordinate of album data can leave the range of int; it is held at its ends.
int ClampToInt(long double value) {
  constexpr long double kMin = std::numeric_limits<int>::min();
  constexpr long double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, kMin, kMax));
}

int Scaled(int value, double factor) {
  return ClampToInt(std::nearbyintl(static_cast<long double>(value) * factor));
}

}  // namespace

std::optional<PanelSize> DesignPanelSize(const LayoutInput& input) {
  if (input.pageWidth <= 0 || input.pageHeight <= 0) return std::nullopt;
  // At Scale 100 the spread is two pages wide and one page high; the panels are that less the
  // margins, rounded as the layout rounds them.
  const auto margin = [](int percent) {
    return static_cast<double>(std::clamp(percent, -album::kMaxMarginPercent, album::kMaxMarginPercent));
  };
  const PageMargins& m = input.margins;
  const double width = input.pageWidth * (100 - margin(m.left) - margin(m.right)) / 100.0;
  const double height = input.pageHeight * (100 - margin(m.top) - margin(m.bottom)) / 100.0;
  return PanelSize{gfx::RoundHalfEven(width), gfx::RoundHalfEven(height)};
}

SlideScale ComputeSlideScale(int screenWidth, int screenHeight, int panelWidth, int panelHeight) {
  SlideScale scale;
  if (panelHeight > 0) scale.ScaleFactor = static_cast<double>(screenHeight) / panelHeight;
  scale.OffsetX = (screenWidth - Scaled(panelWidth, scale.ScaleFactor)) / 2;
  return scale;
}

gfx::Rect ScaleSlidePlacement(int left, int top, int width, int height, bool keepSize,
                              const SlideScale& scale) {
  const int x = ClampToInt(static_cast<long double>(Scaled(left, scale.ScaleFactor)) + scale.OffsetX);
  const int y = Scaled(top, scale.ScaleFactor);
  const int w = keepSize ? width : Scaled(width, scale.ScaleFactor);
  const int h = keepSize ? height : Scaled(height, scale.ScaleFactor);
  return gfx::Rect{x, y, ClampToInt(static_cast<long double>(x) + w),
                   ClampToInt(static_cast<long double>(y) + h)};
}

gfx::Rect PlaceLonePicture(int width, int height, int windowWidth, int windowHeight) {
  // A picture of no height has no aspect to keep; it is only centred.
  if (height > 0) {
    const double aspect = static_cast<double>(width) / height;
    if (windowWidth < width) {
      width = windowWidth;
      height = static_cast<int>(width / aspect);
    }
    if (windowHeight < height) {
      height = windowHeight;
      width = static_cast<int>(aspect * height);
    }
  }
  return gfx::Rect::FromSize((windowWidth - width) / 2, (windowHeight - height) / 2, width, height);
}

}  // namespace book
