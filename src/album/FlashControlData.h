#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace album {

// The movie's extension with its full stop (".swf", ".spl"), taken from the first path-like text
// in the control data, ASCII or UTF-16LE, that ends in a Flash extension; ".swf" when none does.
// The result is always one of a fixed list, so it is safe as part of a file name.
std::string FlashMovieExtension(std::span<const uint8_t> controlData);

// How finely the player draws (the names are those of the Flash control's Quality setting).
enum class FlashQuality : uint8_t { Low, Medium, High, Best, AutoLow, AutoHigh };

// What the control keeps of itself: the movie, whether it starts again at its end, and quality.
struct FlashControlState {
  std::u16string movie;
  bool loop = true;
  FlashQuality quality = FlashQuality::High;
};

// Our own layout for the control data the writer stores:
//   4 bytes "EBKF", 4-byte little-endian count n of UTF-16 code units, then the movie path as
//   n UTF-16LE code units; then, when present, one byte loop (0 or 1) and one byte quality
//   (FlashQuality). Data that ends after the path keeps the defaults (loop on, quality High).
// Control data from elsewhere is kept as it is; only the extension is ever taken from it.
std::vector<uint8_t> MakeFlashControlData(const FlashControlState& state);
std::vector<uint8_t> MakeFlashControlData(std::u16string_view moviePath);
// The state in control data of our layout; nothing for any other data.
std::optional<FlashControlState> FlashControlStateFromData(std::span<const uint8_t> controlData);
// The movie path of control data in our layout (empty for any other data).
std::u16string MoviePathFromControlData(std::span<const uint8_t> controlData);

}  // namespace album
