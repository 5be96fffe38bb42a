/*
 * Pins down the random generator that the effects rely on for repeatable frames. A draw first
 * steps the 32-bit seed and then scales it to the range, and the tests check both the value and
 * the seed left behind. The batch calls must match single calls in both respects, so that either
 * can be used without shifting later draws. SeedScope sets a seed and restores the previous one
 * when it ends.
 */
#include "transitions/Random.h"

#include <vector>

#include <gtest/gtest.h>

namespace transitions {
namespace {

TEST(RandomTest, DrawsTheUpperHalfOfSeedTimesRange) {
  SeedScope scope(12345);
  uint32_t seed = 12345;
  for (int n : {1, 2, 100, 640, 1 << 30, 2147483647}) {
    // The step wraps modulo 2 to the 32nd. From seed 7 it gives 943430692, and with n = 100 the
    // upper half of the product is 21.
    seed = seed * 134775813u + 1u;
    // The product needs 64 bits. As the seed is below 2 to the 32nd, the result is below n.
    const int expected = static_cast<int>((uint64_t{seed} * static_cast<uint32_t>(n)) >> 32);
    const int r = RandomInt(n);
    EXPECT_EQ(r, expected);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, n);
    EXPECT_EQ(RandomSeed(), seed);
  }
}

TEST(RandomTest, KnownSequenceFromAFixedSeed) {
  // The squares of the "Random squares appear" effect on a 400 x 300 picture start from 4900.
  SeedScope scope(4900);
  const int expected[] = {76, 40, 37, 87, 6};
  for (int value : expected) EXPECT_EQ(RandomInt(100), value);
}

TEST(RandomTest, AnEmptyRangeGivesZeroAndStillAdvances) {
  SeedScope scope(7);
  EXPECT_EQ(RandomInt(0), 0);
  EXPECT_EQ(RandomSeed(), 7u * 134775813u + 1u);
  // A negative range counts as empty, yet it uses up a draw like any other.
  EXPECT_EQ(RandomInt(-5), 0);
  EXPECT_EQ(RandomSeed(), (7u * 134775813u + 1u) * 134775813u + 1u);
}

TEST(RandomTest, SeedScopeRestoresThePreviousSeedAlsoOnExceptions) {
  SetRandomSeed(99);
  try {
    SeedScope scope(5);
    // Moves the seed on from 5, and the throw then leaves the scope by unwinding, so only its
    // destructor can bring 99 back.
    RandomInt(10);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(RandomSeed(), 99u);
}

TEST(RandomTest, BatchDrawsEqualOneCallPerValue) {
  // Lengths below, at and between multiples of the batch's interleaving.
  for (int n : {100, 0, 7, 2147483647})
    for (size_t length : {0u, 1u, 7u, 8u, 9u, 16u, 41u, 1920u}) {
      SeedScope scope(700);
      std::vector<int> expected(length);
      for (int& v : expected) v = RandomInt(n);
      const uint32_t after = RandomSeed();
      SetRandomSeed(700);
      // No draw is negative, so an element the batch fails to write shows up as -1.
      std::vector<int> batch(length, -1);
      RandomInts(batch, n);
      EXPECT_EQ(batch, expected) << "n " << n << ", length " << length;
      EXPECT_EQ(RandomSeed(), after) << "n " << n << ", length " << length;
    }
}

TEST(RandomTest, BatchDrawsWithARangeEachEqualOneCallPerValue) {
  for (size_t length : {0u, 5u, 8u, 21u, 1000u}) {
    std::vector<int> ranges(length);
    // The cast comes before the subtraction because an unsigned 0 - 1 would wrap. Empty ranges
    // recur among the others, so a batch that skipped their draws would get the following values
    // wrong.
    for (size_t i = 0; i < length; ++i) ranges[i] = static_cast<int>(i % 23) - 1;  // -1, 0, 1 .. 21
    SeedScope scope(4242);
    std::vector<int> expected(length);
    for (size_t i = 0; i < length; ++i) expected[i] = RandomInt(ranges[i]);
    const uint32_t after = RandomSeed();
    SetRandomSeed(4242);
    std::vector<int> batch(length, -1);
    RandomInts(batch, ranges);
    EXPECT_EQ(batch, expected) << "length " << length;
    EXPECT_EQ(RandomSeed(), after) << "length " << length;
  }
}

}  // namespace
}  // namespace transitions
