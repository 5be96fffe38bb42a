#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Arith.h"
#include "gfx/Blit.h"
#include "gfx/Region.h"
#include "transitions/EffectFixture.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using testing::CodedPicture;
using testing::CountRevealed;
using testing::kNewTag;
using testing::kOldTag;
using testing::RunFrame;
using testing::ShowsNewInPlace;
using testing::Sketch;

using Tri = std::array<gfx::Point, 3>;

// Where a pixel centre lies against a triangle, decided exactly in doubled coordinates.
enum class Side { kInside, kOutside, kOnEdge };

Side Locate(const Tri& t, int x, int y) {
  const int64_t px = 2 * x + 1;
  const int64_t py = 2 * y + 1;
  int positive = 0;
  int negative = 0;
  for (int i = 0; i < 3; ++i) {
    const gfx::Point a = t[i];
    const gfx::Point b = t[(i + 1) % 3];
    const int64_t cross =
        (2 * int64_t{b.x} - 2 * a.x) * (py - 2 * a.y) - (2 * int64_t{b.y} - 2 * a.y) * (px - 2 * a.x);
    if (cross > 0) ++positive;
    if (cross < 0) ++negative;
  }
  if (positive == 3 || negative == 3) return Side::kInside;
  if (positive > 0 && negative > 0) return Side::kOutside;
  return Side::kOnEdge;
}

// The triangles each style shows, written out from their description.
std::vector<Tri> TrianglesOf(int style, int w, int h, int progress) {
  const ProgressExtent e = ProgressExtents(w, h, progress);
  const int px = e.px;
  const int py = e.py;
  const int hw = w / 2;
  const int hh = h / 2;
  switch (style) {
    case 110:
      return {{{{0, 0}, {2 * px, 0}, {0, 2 * py}}}};
    case 111:
      return {{{{w, 0}, {w - 2 * px, 0}, {w, 2 * py}}}};
    case 112:
      return {{{{0, h}, {2 * px, h}, {0, h - 2 * py}}}};
    case 113:
      return {{{{w, h}, {w - 2 * px, h}, {w, h - 2 * py}}}};
    case 114:
      return {{{{0, h}, {0, 0}, {px, h}}}, {{{w, h}, {w, 0}, {w - px, 0}}}};
    case 115:
      return {{{{w, 0}, {0, 0}, {w, py}}}, {{{w, h}, {0, h}, {0, h - py}}}};
    case 116:
      return {{{{hw, hh}, {0, 0}, {px, 0}}},
              {{{hw, hh}, {0, h}, {0, h - py}}},
              {{{hw, hh}, {w, h}, {w - px, h}}},
              {{{hw, hh}, {w, 0}, {w, py}}}};
    default:
      break;
  }
  std::vector<Tri> cells;  // 117
  const int sx = w / 10 + 1;
  const int sy = h / 10 + 1;
  const int dx = gfx::MulDiv(sx, progress, 50);
  const int dy = gfx::MulDiv(sy, progress, 50);
  for (int x = sx; x - sx < w; x += 2 * sx)
    for (int y = sy; y - sy < h + sy; y += 2 * sy)
      cells.push_back({{{x - dx, y - dy}, {x, y + dy}, {x + dx, y - dy}}});
  return cells;
}

struct PolygonCase {
  int style;
  int w;
  int h;
  int progress;
};

class PolygonRevealTest : public ::testing::TestWithParam<PolygonCase> {};

// Every pixel whose centre lies inside one of the triangles shows the new picture, every pixel
// outside all of them the old one; centres exactly on an edge may go either way.
TEST_P(PolygonRevealTest, NewPictureFillsExactlyTheTriangles) {
  const PolygonCase c = GetParam();
  const gfx::Bitmap frame = RunFrame(DiagonalEffects(), c.style, c.w, c.h, c.progress);
  ASSERT_GE(CountRevealed(frame), 0) << Sketch(frame);
  const std::vector<Tri> triangles = TrianglesOf(c.style, c.w, c.h, c.progress);
  int wrong = 0;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      bool inside = false;
      bool onEdge = false;
      for (const Tri& t : triangles) {
        const Side side = Locate(t, x, y);
        inside = inside || side == Side::kInside;
        onEdge = onEdge || side == Side::kOnEdge;
      }
      if (!inside && onEdge) continue;
      if (ShowsNewInPlace(frame, x, y) != inside && ++wrong <= 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") should show the " << (inside ? "new" : "old")
                      << " picture";
    }
  EXPECT_EQ(wrong, 0) << Sketch(frame);
}

INSTANTIATE_TEST_SUITE_P(Styles, PolygonRevealTest,
                         ::testing::Values(PolygonCase{110, 400, 200, 50}, PolygonCase{110, 41, 35, 30},
                                           PolygonCase{111, 41, 35, 30}, PolygonCase{112, 41, 35, 30},
                                           PolygonCase{113, 41, 35, 30}, PolygonCase{113, 35, 41, 70},
                                           PolygonCase{114, 400, 200, 50}, PolygonCase{114, 41, 35, 60},
                                           PolygonCase{115, 400, 200, 50}, PolygonCase{115, 35, 41, 40},
                                           PolygonCase{116, 41, 35, 25}, PolygonCase{116, 41, 35, 80},
                                           PolygonCase{116, 400, 200, 50}, PolygonCase{117, 100, 100, 50},
                                           PolygonCase{117, 41, 35, 75}, PolygonCase{117, 400, 200, 20},
                                           PolygonCase{117, 7, 5, 99}));

TEST(DiagonalEffectsTest, HalfWayTheTopLeftDiagonalCoversExactlyTheUpperLeftHalf) {
  const gfx::Bitmap frame = RunFrame(DiagonalEffects(), 110, 400, 200, 50);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 400; ++x) ASSERT_EQ(ShowsNewInPlace(frame, x, y), x + 2 * y <= 398) << x << ", " << y;
}

TEST(DiagonalEffectsTest, FirstFrameFromBottomRightShowsSixteenCornerPixels) {
  // The triangle (400, 200), (392, 200), (400, 196): rows of 7, 5, 3 and 1 pixels.
  const gfx::Bitmap frame = RunFrame(DiagonalEffects(), 113, 400, 200, 1);
  EXPECT_EQ(CountRevealed(frame), 16);
  const int firstNew[] = {393, 395, 397, 399};  // rows 199, 198, 197, 196
  for (int k = 0; k < 4; ++k) {
    const int y = 199 - k;
    EXPECT_FALSE(ShowsNewInPlace(frame, firstNew[k] - 1, y)) << "row " << y;
    for (int x = firstNew[k]; x < 400; ++x) EXPECT_TRUE(ShowsNewInPlace(frame, x, y)) << x << ", " << y;
  }
}

TEST(DiagonalEffectsTest, EarlyFramesRevealNothingOrAlmostNothing) {
  // At progress 1 on a tiny picture the triangles have no area yet.
  for (int style = 110; style <= 117; ++style) {
    const gfx::Bitmap frame = RunFrame(DiagonalEffects(), style, 9, 7, 1);
    EXPECT_EQ(CountRevealed(frame), 0) << "style " << style << "\n" << Sketch(frame);
  }
}

// The triangular shred builds its union from one converted triangle; it must give exactly the
// pixels that uniting the converted triangles one by one gives, edges included.
TEST(DiagonalEffectsTest, TriangularShredEqualsTheUnionOfItsTriangles) {
  const struct { int w, h; } sizes[] = {{100, 100}, {41, 35}, {35, 41}, {640, 480}, {3, 2}};
  for (const auto& size : sizes)
    for (int progress : {1, 13, 50, 77, 99}) {
      gfx::Region expected(size.w, size.h);
      for (const Tri& t : TrianglesOf(117, size.w, size.h, progress))
        expected.Unite(gfx::Region::Polygon(size.w, size.h, t));
      gfx::Bitmap want = CodedPicture(size.w, size.h, kOldTag);
      gfx::CopyThrough(want, CodedPicture(size.w, size.h, kNewTag), expected);
      EXPECT_EQ(RunFrame(DiagonalEffects(), 117, size.w, size.h, progress), want)
          << size.w << " x " << size.h << " at " << progress;
    }
}

TEST(DiagonalEffectsTest, TriangularShredGridOnHundredSquareHasThirtyCells) {
  // Centres at 11, 33, 55, 77, 99 across and 11 ... 121 down; half way each triangle is as wide
  // and as high as its cell.
  const std::vector<Tri> cells = TrianglesOf(117, 100, 100, 50);
  ASSERT_EQ(cells.size(), 30u);
  const gfx::Bitmap frame = RunFrame(DiagonalEffects(), 117, 100, 100, 50);
  EXPECT_TRUE(ShowsNewInPlace(frame, 99, 99));  // the middle of the cell centred at (99, 99)
  EXPECT_TRUE(ShowsNewInPlace(frame, 11, 12));  // the middle of the first cell
  EXPECT_FALSE(ShowsNewInPlace(frame, 1, 20));  // between the cells' slanted sides
}

}  // namespace
}  // namespace transitions
