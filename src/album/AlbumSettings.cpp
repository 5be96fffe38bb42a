/*
 * Moves the settings record between its stored bytes and TAlbumSettings, field by field at fixed
 * offsets, with integers little-endian. ParseSettings and SerializeSettings use the same offsets,
 * which together cover the whole record without gaps, so a change to one needs the same change in
 * the other. The two texts pass through as raw arrays; ShortText and MakeShortText convert them
 * separately.
 */
#include "album/AlbumSettings.h"

#include <algorithm>
#include <cstring>

namespace album {
namespace {

// Widens each byte to unsigned before shifting, so a high top byte cannot overflow a signed int:
// FE FF FF FF gives -2. The caller must ensure four bytes exist at `at`.
int32_t GetI32(std::span<const uint8_t> b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
                              (static_cast<uint32_t>(b[at + 2]) << 16) |
                              (static_cast<uint32_t>(b[at + 3]) << 24));
}

void PutI32(std::span<uint8_t> b, size_t at, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TAlbumSettings ParseSettings(std::span<const uint8_t, kSettingsSize> b) {
  TAlbumSettings s;
  s.Reserved0 = GetI32(b, 0);
  s.Reserved4 = GetI32(b, 4);
  s.Reserved8 = GetI32(b, 8);
  s.Reserved12 = b[12];
  s.AutoTurn = b[13];
  s.Reserved14 = static_cast<uint16_t>(b[14] | (b[15] << 8));
  s.SlideInterval = GetI32(b, 16);
  // All 256 bytes are copied, including those past the text's length, so they survive a rewrite.
  std::copy_n(b.begin() + 20, 256, s.ReservedText20.begin());
  s.MarginTop = GetI32(b, 276);
  s.MarginBottom = GetI32(b, 280);
  s.MarginLeft = GetI32(b, 284);
  s.MarginRight = GetI32(b, 288);
  std::copy_n(b.begin() + 292, 256, s.ReservedText292.begin());
  s.PageNumberPosition = GetI32(b, 548);
  s.ShowPageTotal = GetI32(b, 552);
  return s;
}

std::array<uint8_t, kSettingsSize> SerializeSettings(const TAlbumSettings& s) {
  std::array<uint8_t, kSettingsSize> b{};
  PutI32(b, 0, s.Reserved0);
  PutI32(b, 4, s.Reserved4);
  PutI32(b, 8, s.Reserved8);
  b[12] = s.Reserved12;
  b[13] = s.AutoTurn;
  b[14] = static_cast<uint8_t>(s.Reserved14);
  b[15] = static_cast<uint8_t>(s.Reserved14 >> 8);
  PutI32(b, 16, s.SlideInterval);
  std::copy(s.ReservedText20.begin(), s.ReservedText20.end(), b.begin() + 20);
  PutI32(b, 276, s.MarginTop);
  PutI32(b, 280, s.MarginBottom);
  PutI32(b, 284, s.MarginLeft);
  PutI32(b, 288, s.MarginRight);
  std::copy(s.ReservedText292.begin(), s.ReservedText292.end(), b.begin() + 292);
  PutI32(b, 548, s.PageNumberPosition);
  PutI32(b, 552, s.ShowPageTotal);
  return b;
}

std::string ShortText(const ShortTextBytes& bytes) {
  // A length byte is at most 255, so the text cannot run past the array.
  return std::string(reinterpret_cast<const char*>(bytes.data()) + 1, bytes[0]);
}

ShortTextBytes MakeShortText(std::string_view text) {
  // Zeroed first, so the bytes after a short text are zero.
  ShortTextBytes bytes{};
  const size_t length = std::min<size_t>(text.size(), 255);
  bytes[0] = static_cast<uint8_t>(length);
  std::memcpy(bytes.data() + 1, text.data(), length);
  return bytes;
}

}  // namespace album
