#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "album/AlbumSettings.h"
#include "album/HeaderBlock.h"
#include "album/MediaKind.h"
#include "album/PageBlock.h"

namespace album {

// What can still be found in a damaged album, whose tail is cut or whose block index is
// broken, without the index: blocks are recognised by their sub-index (the text at a block's
// end followed by its own length), media files by their signatures.

// A header block whose sub-index gives nine sizes that lead back to a plausible block start.
struct SalvagedHeader {
  ByteRange block;
  std::array<ByteRange, kHeaderItemCount> items{};  // offsets within the bytes scanned
  TAlbumSettings settings;
};

// A page block whose sub-index parses, whose page record is plausible and whose page object
// records all read into their models.
struct SalvagedPage {
  ByteRange block;
  TPageRecord record;
  struct Record {
    std::string typeName;
    ByteRange bytes;
  };
  std::vector<Record> records;
};

// A medium found by its signature outside the blocks above. `complete` is false for a file cut
// short or whose end could not be told.
struct SalvagedMedia {
  MediaKind kind = MediaKind::Unknown;
  ByteRange bytes;
  bool complete = false;
};

struct SalvageFindings {
  std::optional<SalvagedHeader> header;
  std::vector<SalvagedPage> pages;   // in file order
  std::vector<SalvagedMedia> media;  // in file order
};

// Scans the bytes of a damaged album. Never reads outside `bytes`, whatever they hold.
SalvageFindings SalvageAlbum(std::span<const uint8_t> bytes);

// Largest plausible design size of a page, in pixels, for telling page records from noise.
inline constexpr int32_t kMaxSalvagePageSide = 65535;

}  // namespace album
