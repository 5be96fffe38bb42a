#include "transitions/Random.h"

#include <chrono>

namespace transitions {

namespace {

// One value for the whole program: effects draw from the same sequence, and the ones that need
// a repeatable pattern save and restore it around their drawing.
uint32_t seed = 0;

constexpr uint32_t kMultiplier = 134775813u;
constexpr uint32_t kIncrement = 1u;

constexpr uint32_t NextSeed(uint32_t s) {
  return s * kMultiplier + kIncrement;
}

// A range that is not positive has no values to give; it still uses up one draw.
constexpr int Scale(uint32_t s, int n) {
  return n <= 0 ? 0 : static_cast<int>((static_cast<uint64_t>(s) * static_cast<uint32_t>(n)) >> 32);
}

// The generator's step taken k times is again a step s -> multiplier * s + increment (modulo
// 2^32); with it, k interleaved sequences each jump over the k - 1 draws of the others.
struct Jump {
  uint32_t multiplier = 1;
  uint32_t increment = 0;
};

constexpr Jump JumpOf(int steps) {
  Jump jump;
  for (int i = 0; i < steps; ++i)
    jump = {jump.multiplier * kMultiplier, jump.increment * kMultiplier + kIncrement};
  return jump;
}

}  // namespace

uint32_t RandomSeed() {
  return seed;
}

void SetRandomSeed(uint32_t value) {
  seed = value;
}

void SeedRandomFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  SetRandomSeed(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

int RandomInt(int n) {
  seed = NextSeed(seed);
  return Scale(seed, n);
}

namespace {

// Draws one value per element, the range of element i being rangeOf(i), exactly as that many
// RandomInt calls would. One step depends on the one before; kLanes independent sequences keep
// the multiplier busy.
template <class RangeOf>
void DrawInLanes(std::span<int> draws, RangeOf rangeOf) {
  constexpr size_t kLanes = 8;
  constexpr Jump kJump = JumpOf(kLanes);
  size_t i = 0;
  if (draws.size() >= kLanes) {
    uint32_t lanes[kLanes];
    uint32_t s = seed;
    for (uint32_t& lane : lanes) lane = s = NextSeed(s);
    for (; i + kLanes <= draws.size(); i += kLanes) {
      for (size_t k = 0; k < kLanes; ++k) draws[i + k] = Scale(lanes[k], rangeOf(i + k));
      seed = lanes[kLanes - 1];
      for (uint32_t& lane : lanes) lane = lane * kJump.multiplier + kJump.increment;
    }
  }
  for (; i < draws.size(); ++i) draws[i] = RandomInt(rangeOf(i));
}

}  // namespace

void RandomInts(std::span<int> draws, int n) {
  DrawInLanes(draws, [n](size_t) { return n; });
}

void RandomInts(std::span<int> draws, std::span<const int> ranges) {
  DrawInLanes(draws, [ranges](size_t i) { return ranges[i]; });
}

}  // namespace transitions
