#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "album/AlbumSettings.h"
#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "album/Limits.h"
#include "album/SubIndex.h"

namespace album {

// Where an item lies in the album file. Size 0 means the item is absent.
struct ByteRange {
  int64_t offset = 0;
  int64_t size = 0;
  bool operator==(const ByteRange&) const = default;
};

// The items of the header block, in their order from the block start.
enum HeaderItem : int {
  kItemSettings = 0,
  kItemTurnSound = 1,  // WAVE file
  kItemMusic = 2,      // MP3 file
  kItemCoverPicture = 3,
  kItemBackCoverPicture = 4,
  kItemLeftPagePicture = 5,
  kItemRightPagePicture = 6,
  kItemUnusedPicture = 7,  // stored, never shown
  kItemSlideShowPicture = 8,
};

// Block 0 of the album: settings, page-turn sound, music and the six pictures (JPEG files).
struct HeaderBlock {
  TAlbumSettings settings;
  SubIndex subIndex;
  std::array<ByteRange, kHeaderItemCount> items{};  // by HeaderItem

  bool HasTurnSound() const { return items[kItemTurnSound].size > 0; }
  bool HasMusic() const { return items[kItemMusic].size > 0; }
};

// Reads the header block. Sub-index lines 0 .. 8 give the item sizes (plain decimal digits);
// a tenth, empty line is accepted, a missing line fails naming it. The settings item must be
// at least kSettingsSize bytes: its first kSettingsSize bytes are read, the rest skipped.
// Every item must lie inside the block, before the sub-index. Raises AlbumError; also when the
// index has no lines (there is no header block).
HeaderBlock ReadHeaderBlock(const AlbumSource& source, const BlockIndex& index);

// The bytes of one item (empty when absent).
std::vector<uint8_t> ReadHeaderItem(const AlbumSource& source, const HeaderBlock& header, HeaderItem item);

}  // namespace album
