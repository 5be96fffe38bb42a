#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace album {

// The movie's extension with its full stop (".swf", ".spl"), taken from the first path-like text
// in the control data, ASCII or UTF-16LE, that ends in a Flash extension; ".swf" when none does.
// The result is always one of a fixed list, so it is safe as part of a file name.
std::string FlashMovieExtension(std::span<const uint8_t> controlData);

// Our own layout for the control data the writer stores:
//   4 bytes "EBKF", 4-byte little-endian count n of UTF-16 code units, then the movie path as
//   n UTF-16LE code units.
// Control data from elsewhere is kept as it is; only the extension is ever taken from it.
std::vector<uint8_t> MakeFlashControlData(std::u16string_view moviePath);
// The movie path of control data in our layout (empty for any other data).
std::u16string MoviePathFromControlData(std::span<const uint8_t> controlData);

}  // namespace album
