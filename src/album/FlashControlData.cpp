/*
 * Writes and reads a small binary state for a Flash control: a four-byte marker, a 32-bit count,
 * the movie path as that many UTF-16LE units, then a loop byte and a quality byte.
 * MakeFlashControlData and FlashControlStateFromData are the two directions and must keep the same
 * layout. FlashMovieExtension does not depend on that layout; it searches the raw bytes for a file
 * extension, in 8-bit or UTF-16LE text.
 */
#include "album/FlashControlData.h"

#include <array>
#include <cstring>

#include "album/AsciiCase.h"

namespace album {
namespace {

// Must be lower case, as the matching folds only the data.
constexpr std::array<std::string_view, 2> kFlashExtensions = {".swf", ".spl"};
constexpr char kMagic[4] = {'E', 'B', 'K', 'F'};

bool IsPathByte(uint8_t b) {
  // Bytes above 0x7F count as path characters, so names in multi-byte encodings match too.
  return b > 0x20 && b != 0x7F;
}
bool IsWordByte(uint8_t b) {
  return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_';
}

// The extension as ASCII bytes at `at`, after at least one path character and not followed by
// another letter or digit (so ".swfx" is no match).
bool AsciiMatch(std::span<const uint8_t> d, size_t at, std::string_view ext) {
  if (at == 0 || at + ext.size() > d.size() || !IsPathByte(d[at - 1])) return false;
  for (size_t i = 0; i < ext.size(); ++i) {
    if (ToLowerAscii(static_cast<char>(d[at + i])) != ext[i]) return false;
  }
  return at + ext.size() == d.size() || !IsWordByte(d[at + ext.size()]);
}

// The same in UTF-16LE: each character one code unit, the high byte zero.
bool WideMatch(std::span<const uint8_t> d, size_t at, std::string_view ext) {
  const size_t length = 2 * ext.size();
  if (at < 2 || at + length > d.size()) return false;
  const unsigned before = d[at - 2] | (d[at - 1] << 8);
  if (before <= 0x20 || before == 0x7F) return false;
  for (size_t i = 0; i < ext.size(); ++i) {
    // Both bytes are tested: a unit with a nonzero high byte is another character, even if its low
    // byte is the expected letter.
    if (d[at + 2 * i + 1] != 0 || ToLowerAscii(static_cast<char>(d[at + 2 * i])) != ext[i]) return false;
  }
  const size_t end = at + length;
  // The extension also ends where no complete unit follows, or where the next unit has a nonzero
  // high byte and so is no ASCII letter or digit.
  return end + 1 >= d.size() || d[end + 1] != 0 || !IsWordByte(d[end]);
}

}  // namespace

std::string FlashMovieExtension(std::span<const uint8_t> controlData) {
  for (size_t at = 0; at < controlData.size(); ++at) {
    if (controlData[at] != '.') continue;
    for (auto ext : kFlashExtensions) {
      if (AsciiMatch(controlData, at, ext) || WideMatch(controlData, at, ext)) return std::string(ext);
    }
  }
  // Also the answer for empty data, so callers get a usable extension in every case.
  return ".swf";
}

std::vector<uint8_t> MakeFlashControlData(const FlashControlState& state) {
  std::vector<uint8_t> data(kMagic, kMagic + 4);
  // Counts UTF-16 units, not bytes: "a.swf" stores 5, then 10 bytes of text, and the whole result
  // is 8 + 10 + 2 = 20 bytes.
  const auto count = static_cast<uint32_t>(state.movie.size());
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(count >> (8 * i)));
  for (char16_t unit : state.movie) {
    data.push_back(static_cast<uint8_t>(unit));
    data.push_back(static_cast<uint8_t>(unit >> 8));
  }
  data.push_back(state.loop ? 1 : 0);
  data.push_back(static_cast<uint8_t>(state.quality));
  return data;
}

std::vector<uint8_t> MakeFlashControlData(std::u16string_view moviePath) {
  return MakeFlashControlData(FlashControlState{std::u16string(moviePath)});
}

std::optional<FlashControlState> FlashControlStateFromData(std::span<const uint8_t> controlData) {
  if (controlData.size() < 8 || std::memcmp(controlData.data(), kMagic, 4) != 0) return std::nullopt;
  // The top byte is widened to unsigned first, as shifting it by 24 could otherwise reach the sign
  // bit of int.
  const uint32_t count = controlData[4] | (controlData[5] << 8) | (controlData[6] << 16) |
                         (static_cast<uint32_t>(controlData[7]) << 24);
  // Dividing the space avoids overflow in 2 * count. For the 20 bytes above, (20 - 8) / 2 = 6
  // units would fit, so 5 passes.
  if (count > (controlData.size() - 8) / 2) return std::nullopt;
  FlashControlState state;
  state.movie.resize(count);
  for (size_t i = 0; i < count; ++i) {
    state.movie[i] = static_cast<char16_t>(controlData[8 + 2 * i] | (controlData[9 + 2 * i] << 8));
  }
  const std::span<const uint8_t> rest = controlData.subspan(8 + 2 * size_t{count});
  // The bytes after the path are optional; a missing one leaves the default of its field.
  if (!rest.empty()) state.loop = rest[0] != 0;
  // A value beyond the last enumerator is ignored and the default quality stays, so the cast
  // yields only values in range.
  if (rest.size() >= 2 && rest[1] <= static_cast<uint8_t>(FlashQuality::AutoHigh))
    state.quality = static_cast<FlashQuality>(rest[1]);
  return state;
}

std::u16string MoviePathFromControlData(std::span<const uint8_t> controlData) {
  // An empty result can mean either data in another layout or a stored path that is empty.
  const std::optional<FlashControlState> state = FlashControlStateFromData(controlData);
  return state ? state->movie : std::u16string();
}

}  // namespace album
