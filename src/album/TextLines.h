#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace album {

// Splits index and sub-index texts into lines: a line ends at CR, at LF or at CR LF (one break);
// a break at the very end starts no empty line; a zero byte ends the text.
std::vector<std::string> SplitLines(std::span<const uint8_t> text);

// Splits a sub-index line into fields: commas and blanks separate, double quotes group
// ("a b",c gives two fields). Empty fields between commas are kept; blanks never make one.
std::vector<std::string> SplitFields(std::string_view line);

// Converts a size written as plain decimal digits (no sign, no blanks) to a value in
// 0 .. INT32_MAX; anything else raises AlbumError "<where>: "<text>" is not a size".
int32_t ParseSize(std::string_view text, std::string_view where);

// The length of the lines written back with CR LF after each.
int64_t SerialisedLength(const std::vector<std::string>& lines);

}  // namespace album
