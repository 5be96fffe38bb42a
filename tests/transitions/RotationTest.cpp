#include "transitions/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace transitions {
namespace {

// Half a turn, in radians.
constexpr long double kHalfTurn = std::numbers::pi_v<long double>;
constexpr gfx::Pixel kOld = 0xEE000000u;

gfx::Bitmap Numbered(int w, int h) {
  gfx::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.Set(x, y, static_cast<gfx::Pixel>(10 * y + x));
  return b;
}

TEST(RotationTest, SmallTurnsWorkedByHand) {
  // 3 x 3 picture, pixel value 10 y + x, pivot (1, 1). At angle 0 the mapping reads
  // (x + 1, y - 1): the picture shifts by one pixel and the top row and right column keep the
  // old picture. A quarter turn reads (3 - y, 1 + x).
  struct Case {
    long double angle;
    std::vector<gfx::Pixel> expected;  // rows top to bottom
  };
  const Case cases[] = {
      {0, {kOld, kOld, kOld, 1, 2, kOld, 11, 12, kOld}},
      {kHalfTurn / 2, {kOld, kOld, kOld, 12, 22, kOld, 11, 21, kOld}},
  };
  for (const Case& c : cases) {
    gfx::Bitmap dst(3, 3, kOld);
    RotateBitmap(dst, Numbered(3, 3), 1, 1, c.angle);
    std::vector<gfx::Pixel> got(dst.Data(), dst.Data() + 9);
    EXPECT_EQ(got, c.expected) << static_cast<double>(c.angle);
  }
}

TEST(RotationTest, TurnOfZeroLeavesAOnePixelLineOnLargerPictures) {
  const gfx::Bitmap src = Numbered(9, 7);
  gfx::Bitmap dst(9, 7, kOld);
  RotateBitmap(dst, src, 4, 2, 0);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) {
      const bool old = y == 0 || x == 8;
      ASSERT_EQ(dst.At(x, y), old ? kOld : src.At(x + 1, y - 1)) << x << "," << y;
    }
}

// The low 32 bits of a value, as a signed 32-bit product that wraps would hold them.
int32_t Low32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// The mapping evaluated pixel by pixel, with the 32-bit products (wrapping) and the floor shifts.
gfx::Bitmap RotatedByDefinition(const gfx::Bitmap& src, gfx::Bitmap dst, int cx, int cy, long double angle) {
  const int32_t sinF = static_cast<int32_t>(std::trunc(65536.0L * std::sin(-angle)));
  const int32_t cosF = static_cast<int32_t>(std::trunc(65536.0L * std::cos(-angle)));
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      const int64_t u = x + 1 - cx;
      const int64_t v = src.Height() - cy - y;
      const int32_t sx = cx + (Low32(u * cosF - v * sinF) >> 16);
      const int32_t t = cy + (Low32(u * sinF + v * cosF) >> 16);
      if (sx >= 0 && sx < src.Width() && t >= 0 && t < src.Height())
        dst.Set(x, y, src.At(sx, src.Height() - 1 - t));
    }
  return dst;
}

TEST(RotationTest, EveryPixelFollowsTheMapping) {
  // Rows are copied over the run of columns whose source lies inside; the run's ends must be
  // exactly where the mapping leaves the picture, for every quadrant of angles and pivots
  // inside, on and beyond the corners.
  const struct { int w, h; } sizes[] = {{41, 35}, {35, 41}, {1, 1}, {2, 7}, {64, 3}};
  for (const auto& size : sizes) {
    const gfx::Bitmap src = Numbered(size.w, size.h);
    // The last pivots lie so far away that the sums take the wrapping path; near angle 0 their
    // pixels still land inside the picture, elsewhere the sums wrap around.
    const gfx::Point pivots[] = {{-1, -1},        {-1, size.h}, {size.w, -1},    {size.w, size.h},
                                 {size.w / 2, 1}, {-50, 70},    {-20000, 20000}, {size.w + 20000, -20000},
                                 {-40000, 30000}};
    for (const gfx::Point pivot : pivots)
      for (int step = -80; step <= 80; ++step) {
        // Whole twentieths of a half turn (quarter turns give sin or cos of exactly 0), and
        // angles just beside them.
        const long double angle = (step / 2) * kHalfTurn / 20 + (step % 2 == 0 ? 0 : 0.01L);
        gfx::Bitmap dst(size.w, size.h, kOld);
        RotateBitmap(dst, src, pivot.x, pivot.y, angle);
        ASSERT_EQ(dst, RotatedByDefinition(src, gfx::Bitmap(size.w, size.h, kOld), pivot.x, pivot.y, angle))
            << size.w << " x " << size.h << " about (" << pivot.x << ", " << pivot.y << ") by "
            << static_cast<double>(angle);
      }
  }
}

TEST(RotationTest, RotatePointsRoundsHalvesToEven) {
  // sin(pi / 6) is exactly one half, so these points land on exact halves.
  std::vector<gfx::Point> points = {{11, 20}, {13, 20}, {15, 20}, {9, 20}, {10, 20}};
  RotatePoints(points, 10, 20, kHalfTurn / 6);
  const std::vector<gfx::Point> expected = {{11, 20}, {13, 22}, {14, 22}, {9, 20}, {10, 20}};
  EXPECT_EQ(points, expected);
}

TEST(RotationTest, RotatePointsQuarterTurnIsClockwiseOnTheScreen) {
  std::vector<gfx::Point> points = {{5, 0}, {0, -3}};
  RotatePoints(points, 0, 0, kHalfTurn / 2);
  EXPECT_EQ(points, (std::vector<gfx::Point>{{0, 5}, {3, 0}}));
}

}  // namespace
}  // namespace transitions
