#pragma once

#include <cstdint>
#include <span>

namespace transitions {

// The program-wide pseudo-random generator: a 32-bit linear congruential generator
// (seed = seed * 134775813 + 1) whose draws are the upper half of seed * n. Its seed is set from
// the clock once at program start. Effects that must draw the same pattern on every frame save
// the seed, set their own and restore it (SeedScope).
uint32_t RandomSeed();
void SetRandomSeed(uint32_t seed);
void SeedRandomFromClock();

// 0 <= result < n; n = 0 gives 0 and still advances the seed.
int RandomInt(int n);

// The next draws of RandomInt(n), one per element in order, leaving the seed where that many
// calls would leave it. Several draws are computed side by side, which makes it many times
// faster than a call per value (for effects that draw once per pixel).
void RandomInts(std::span<int> draws, int n);

// The same for a range of its own per draw: draws[k] is what RandomInt(ranges[k]) would give, in
// order (the two spans have the same length).
void RandomInts(std::span<int> draws, std::span<const int> ranges);

// Sets the seed for the lifetime of the scope and puts the previous seed back afterwards,
// also when drawing fails.
class SeedScope {
 public:
  explicit SeedScope(uint32_t seed) : saved_(RandomSeed()) { SetRandomSeed(seed); }
  ~SeedScope() { SetRandomSeed(saved_); }
  SeedScope(const SeedScope&) = delete;
  SeedScope& operator=(const SeedScope&) = delete;

 private:
  uint32_t saved_;
};

}  // namespace transitions
