/*
 * Turns the text of a size option into two checked side lengths. The text is cut at its first x,
 * each half must be a whole decimal number within range, and one error message covers every way
 * this can fail.
 */
#include "cli/SizeArgument.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string_view>

namespace cli {

namespace {

constexpr int kLargestSide = 16384;

bool ParseInt(std::string_view text, int& value) {
  // from_chars stops at the first character that is no digit, so the end check refuses "600x2",
  // the second half of "800x600x2"; an empty half gives an error code.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

SizeArgument ParseSizeArgument(const std::string& text, const std::string& option) {
  const size_t x = text.find_first_of("xX");
  SizeArgument size;
  if (x == std::string::npos || !ParseInt(std::string_view(text).substr(0, x), size.width) ||
      !ParseInt(std::string_view(text).substr(x + 1), size.height) || size.width < 1 || size.height < 1 ||
      size.width > kLargestSide || size.height > kLargestSide)
    throw CLI::ValidationError(
        option, "expected WxH with 1 <= W, H <= " + std::to_string(kLargestSide) + ", got \"" + text + "\"");
  return size;
}

}  // namespace cli
