#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "album/Limits.h"

namespace album {

// A short text of the settings record: a length byte and 255 bytes, kept as stored.
using ShortTextBytes = std::array<uint8_t, 256>;

// The 556-byte settings record, item 0 of the header block. Every field is kept, the reserved
// ones too, so that a record read and written again is the same bytes. The initial values are
// those a new album starts with.
struct TAlbumSettings {
  int32_t Reserved0 = 2;             // offset 0
  int32_t Reserved4 = 0;             // offset 4
  int32_t Reserved8 = 0;             // offset 8
  uint8_t Reserved12 = 1;            // offset 12
  uint8_t AutoTurn = 1;              // offset 13: nonzero = turn pages automatically
  uint16_t Reserved14 = 0;           // offset 14
  int32_t SlideInterval = 5;         // offset 16: seconds per slide-show picture
  ShortTextBytes ReservedText20{};   // offset 20: a file path in code page 936
  int32_t MarginTop = 3;             // offset 276, percent of the page height
  int32_t MarginBottom = 3;          // offset 280
  int32_t MarginLeft = 3;            // offset 284, percent of the page width
  int32_t MarginRight = 3;           // offset 288
  ShortTextBytes ReservedText292{};  // offset 292
  int32_t PageNumberPosition = 3;    // offset 548: 0 top outer, 1 top centre, 2 bottom outer, 3 bottom centre
  int32_t ShowPageTotal = 1;         // offset 552: nonzero = captions also give the inner page count

  bool operator==(const TAlbumSettings&) const = default;
};

// Decodes a record of exactly kSettingsSize bytes.
TAlbumSettings ParseSettings(std::span<const uint8_t, kSettingsSize> bytes);
// Encodes the record as kSettingsSize bytes.
std::array<uint8_t, kSettingsSize> SerializeSettings(const TAlbumSettings& settings);

// The text of a short text (length byte clamped to 255), and the reverse (longer texts are cut).
std::string ShortText(const ShortTextBytes& bytes);
ShortTextBytes MakeShortText(std::string_view text);

}  // namespace album
