#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <span>
#include <string>

#include "RevealCheck.h"
#include "transitions/StyleTable.h"

namespace transitions {
namespace {

// The styles that draw a picture somewhere other than in place, by design, and why. Their frames
// hold the pictures' pixels moved, scaled, turned or averaged; each family's own test checks
// where they land.
const std::map<int, std::string> kMovingStyles = [] {
  std::map<int, std::string> styles;
  const auto add = [&styles](std::initializer_list<int> numbers, const std::string& why) {
    for (const int style : numbers) styles[style] = why;
  };
  add({1, 2, 7, 8, 9, 10, 13, 18, 19, 24, 25, 26, 27, 30, 33, 34, 35, 36, 37, 38, 52, 56},
      "expands: the new picture is scaled into the part shown");
  add({47, 48, 49, 50, 51}, "contracts: the old picture is scaled into the part left");
  add({3, 4, 20, 21, 39, 40, 41, 42, 57}, "slides: the new picture moves in");
  add({128, 129, 132, 133}, "pushes: both pictures move");
  add({130, 131, 134, 135}, "pushes and squeezes: the old picture is scaled as the new one moves in");
  add({14, 15, 31, 32}, "unrolls: the new picture is drawn rolled up at its edge");
  add({16, 17}, "builds up: the new picture is stretched from a strip");
  add({119, 120, 121, 122}, "pivots: the new picture is turned about a corner");
  add({168}, "pixelates: blocks of pixels are averaged");
  return styles;
}();

// Every other style draws each frame from the old and the new picture's own pixels in place, on
// odd, tiny and lopsided sizes. Under the sanitizers the same run shows, for the moving styles
// too, that nothing reads or writes outside the bitmaps.
TEST(OwnPixels, EveryStyleDrawsOnlyTheTwoPicturesOwnPixelsOnOddSizes) {
  for (int style = 1; style <= kStyleCount; ++style) {
    SCOPED_TRACE(std::string(StyleName(style)));
    const StyleProc entry{style, StyleProcedure(style)};
    const std::span<const StyleProc> family(&entry, 1);
    if (kMovingStyles.contains(style)) {
      for (const auto& [w, h] : {std::pair{41, 35}, std::pair{1, 1}, std::pair{3, 200}})
        for (const int progress : {1, 50, 99}) (void)testing::RunFrame(family, style, w, h, progress);
      continue;
    }
    testing::ExpectOnlyOwnPixels(family);
  }
}

}  // namespace
}  // namespace transitions
