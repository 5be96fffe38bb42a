#include "album/TextRules.h"

#include <algorithm>

namespace album {

bool IsAllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string RandomNumberText(std::mt19937& rng) {
  return std::to_string(std::uniform_int_distribution<int>(0, 999998)(rng));
}

std::string RandomNumberText() {
  static std::mt19937 rng{std::random_device{}()};
  return RandomNumberText(rng);
}

}  // namespace album
