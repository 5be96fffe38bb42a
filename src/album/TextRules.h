#pragma once

#include <random>
#include <string>
#include <string_view>

namespace album {

// True when every character is one of "0" to "9"; an empty text is true.
bool IsAllDigits(std::string_view text);

// The decimal text of a random integer from 0 to 999998 drawn from `rng`.
std::string RandomNumberText(std::mt19937& rng);
// The same with a generator of this module seeded from the random device.
std::string RandomNumberText();

}  // namespace album
