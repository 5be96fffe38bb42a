/*
 * Checks the integer rounding helpers against small tables, with the cases chosen where rounding
 * rules differ: halves, negative operands, a zero divisor and values outside the range of int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "gfx/Arith.h"

namespace {

// 50 * 1 / 100 is 0.5 and gives 1; the same with -50 gives -1. A zero divisor yields -1, and
// 2000000000 * 2 needs a product wider than 32 bits.
TEST(MulDiv, RoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  } cases[] = {
      {50, 1, 100, 1},   {50, 99, 100, 50}, {400, 37, 100, 148}, {148, 300, 400, 111},
      {-50, 1, 100, -1}, {5, -1, 10, -1},   {7, 1, 0, -1},       {2000000000, 2, 4, 1000000000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gfx::MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// -7 / 2 is -3.5 and gives -4, where the built-in division would give -3.
TEST(FloorDiv, RoundsTowardMinusInfinityForEitherSign) {
  const struct {
    int a, b, expected;
  } cases[] = {{7, 2, 3}, {-7, 2, -4}, {7, -2, -4}, {-7, -2, 3}, {-8, 2, -4}, {0, 5, 0}, {-1, 5, -1}};
  for (const auto& c : cases) EXPECT_EQ(gfx::FloorDiv(c.a, c.b), c.expected) << c.a << " / " << c.b;
  EXPECT_EQ(gfx::FloorDiv<int64_t>(-(int64_t{1} << 40) - 1, 2), -(int64_t{1} << 39) - 1);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(gfx::RoundHalfEven(0.5), 0);
  EXPECT_EQ(gfx::RoundHalfEven(1.5), 2);
  EXPECT_EQ(gfx::RoundHalfEven(2.5), 2);
  EXPECT_EQ(gfx::RoundHalfEven(-2.5), -2);
  EXPECT_EQ(gfx::RoundHalfEven(481.57), 482);
}

TEST(RoundHalfEven, ValuesBeyondIntAreHeldAtItsEnds) {
  EXPECT_EQ(gfx::RoundHalfEven(1e30), INT_MAX);
  EXPECT_EQ(gfx::RoundHalfEven(-1e30), INT_MIN);
  // Rounds to 2147483648, one past INT_MAX, so the limit must apply after rounding.
  EXPECT_EQ(gfx::RoundHalfEven(static_cast<long double>(INT_MAX) + 0.6L), INT_MAX);
  EXPECT_EQ(gfx::RoundHalfEven(std::nan("")), 0);
  EXPECT_EQ(gfx::RoundHalfEven(2147483646.5), 2147483646);
}

}  // namespace
