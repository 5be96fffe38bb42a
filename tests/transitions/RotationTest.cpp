#include "transitions/Rotation.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace transitions {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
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
      {kPi / 2, {kOld, kOld, kOld, 12, 22, kOld, 11, 21, kOld}},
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

TEST(RotationTest, RotatePointsRoundsHalvesToEven) {
  // sin(pi / 6) is exactly one half, so these points land on exact halves.
  std::vector<gfx::Point> points = {{11, 20}, {13, 20}, {15, 20}, {9, 20}, {10, 20}};
  RotatePoints(points, 10, 20, kPi / 6);
  const std::vector<gfx::Point> expected = {{11, 20}, {13, 22}, {14, 22}, {9, 20}, {10, 20}};
  EXPECT_EQ(points, expected);
}

TEST(RotationTest, RotatePointsQuarterTurnIsClockwiseOnTheScreen) {
  std::vector<gfx::Point> points = {{5, 0}, {0, -3}};
  RotatePoints(points, 0, 0, kPi / 2);
  EXPECT_EQ(points, (std::vector<gfx::Point>{{0, 5}, {3, 0}}));
}

}  // namespace
}  // namespace transitions
