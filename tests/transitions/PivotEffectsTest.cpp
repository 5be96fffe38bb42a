#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "transitions/EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::kNewTag;
using testing::kOldTag;
using testing::RunFrame;
using testing::Sketch;
using testing::SourceX;
using testing::SourceY;
using testing::TagOf;

struct PivotCase {
  int style;
  int w;
  int h;
  int progress;
};

// The turned picture as geometry: the new picture turned by the style's angle (anticlockwise on
// the screen when positive) about the named corner. The real pivot sits a pixel or so off that
// corner, so pixels closer than kMargin to the turned picture's outline are not judged.
constexpr double kMargin = 3.0;

struct Model {
  double cornerX;  // counted upwards from the bottom edge in y
  double cornerY;
  double angle;
};

Model ModelOf(int style, int w, int h, int progress) {
  const double quarter = (100 - progress) * std::numbers::pi / 200;
  switch (style) {
    case 119:
      return {0, 0, quarter};  // near the bottom-left corner
    case 120:
      return {0, 1.0 * h, -quarter};  // near the top-left corner
    case 121:
      return {1.0 * w, 0, -quarter};  // near the bottom-right corner
    default:
      return {1.0 * w, 1.0 * h, quarter};  // 122, near the top-right corner
  }
}

class PivotTest : public ::testing::TestWithParam<PivotCase> {};

TEST_P(PivotTest, NewPictureIsTurnedAboutItsCorner) {
  const PivotCase c = GetParam();
  const gfx::Bitmap frame = RunFrame(PivotEffects(), c.style, c.w, c.h, c.progress);
  const Model m = ModelOf(c.style, c.w, c.h, c.progress);
  int judged = 0;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      // The pixel centre, y upwards, turned back by the angle gives the source point.
      const double ux = x + 0.5 - m.cornerX;
      const double uy = c.h - y - 0.5 - m.cornerY;
      const double qx = m.cornerX + ux * std::cos(m.angle) + uy * std::sin(m.angle);
      const double qy = m.cornerY - ux * std::sin(m.angle) + uy * std::cos(m.angle);
      const gfx::Pixel p = frame.At(x, y);
      const bool inside = qx > kMargin && qx < c.w - kMargin && qy > kMargin && qy < c.h - kMargin;
      const bool outside = qx < -kMargin || qx > c.w + kMargin || qy < -kMargin || qy > c.h + kMargin;
      if (inside) {
        ASSERT_EQ(TagOf(p), kNewTag) << "(" << x << ", " << y << ")\n" << Sketch(frame, 4);
        EXPECT_NEAR(SourceX(p), qx, kMargin) << "(" << x << ", " << y << ")";
        EXPECT_NEAR(SourceY(p), c.h - qy, kMargin) << "(" << x << ", " << y << ")";
        ++judged;
      } else if (outside) {
        ASSERT_EQ(p, testing::Coded(kOldTag, x, y)) << "(" << x << ", " << y << ")\n" << Sketch(frame, 4);
        ++judged;
      }
    }
  EXPECT_GT(judged, c.w * c.h / 2);
}

INSTANTIATE_TEST_SUITE_P(Styles, PivotTest,
                         ::testing::Values(PivotCase{119, 400, 200, 50}, PivotCase{119, 41, 35, 80},
                                           PivotCase{119, 400, 200, 99}, PivotCase{120, 400, 200, 30},
                                           PivotCase{120, 41, 35, 70}, PivotCase{121, 400, 200, 60},
                                           PivotCase{121, 35, 41, 20}, PivotCase{122, 400, 200, 50},
                                           PivotCase{122, 41, 35, 90}));

TEST(PivotEffectsTest, LastFrameOfPivotFromTopLeftLeavesThinWedges) {
  // Turned 0.9 degrees anticlockwise about the bottom-left corner: along the bottom edge a wedge
  // of the old picture grows to about 400 * 0.0157 = 6 pixels at the right end, and the right
  // edge keeps a wedge that is widest at the top. (The last column itself keeps the old picture
  // all the way: the turn maps it from just outside the new picture.)
  const gfx::Bitmap frame = RunFrame(PivotEffects(), 119, 400, 200, 99);
  auto oldRunUp = [&](int x) {
    int n = 0;
    while (n < 200 && TagOf(frame.At(x, 199 - n)) == kOldTag) ++n;
    return n;
  };
  auto oldRunLeft = [&](int y) {
    int n = 0;
    while (n < 400 && TagOf(frame.At(399 - n, y)) == kOldTag) ++n;
    return n;
  };
  EXPECT_LE(oldRunUp(10), 2);
  EXPECT_GE(oldRunUp(398), 5);
  EXPECT_LE(oldRunUp(398), 8);
  EXPECT_LT(oldRunUp(100), oldRunUp(300));
  EXPECT_GE(oldRunLeft(0), 3);
  EXPECT_LE(oldRunLeft(0), 6);
  EXPECT_LT(oldRunLeft(150), oldRunLeft(0));
}

}  // namespace
}  // namespace transitions
