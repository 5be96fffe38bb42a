#include "transitions/Random.h"

#include <chrono>

namespace transitions {

namespace {

// One value for the whole program: effects draw from the same sequence, and the ones that need
// a repeatable pattern save and restore it around their drawing.
uint32_t seed = 0;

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
  seed = seed * 134775813u + 1u;
  // A range that is not positive has no values to give; it still uses up one draw.
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(seed) * static_cast<uint32_t>(n)) >> 32);
}

}  // namespace transitions
