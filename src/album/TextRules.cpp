/*
 * Compares characters with the ASCII digit range, whatever the locale.
 */
#include "album/TextRules.h"

#include <algorithm>

namespace album {

bool IsAllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace album
