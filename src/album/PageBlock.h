#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "album/HeaderBlock.h"
#include "album/Limits.h"
#include "album/SubIndex.h"

namespace album {

// The 12-byte record at the start of every page block.
struct TPageRecord {
  int32_t PageWidth = 0;  // design size of the page in pixels
  int32_t PageHeight = 0;
  uint8_t PageKind = 0;  // 0 front cover, 3 back cover, anything else inner (written as 2)
  std::array<uint8_t, 3> Reserved{};

  bool operator==(const TPageRecord&) const = default;
};

inline constexpr uint8_t kFrontCoverKind = 0;
inline constexpr uint8_t kInnerPageKind = 2;
inline constexpr uint8_t kBackCoverKind = 3;

TPageRecord ParsePageRecord(std::span<const uint8_t, kPageRecordSize> bytes);
std::array<uint8_t, kPageRecordSize> SerializePageRecord(const TPageRecord& record);

// One object record of a page: sub-index line "size,typeName" and where its bytes lie.
struct ObjectRecord {
  int32_t size = 0;
  std::string typeName;  // as stored; see ObjectTypeFromName
  ByteRange bytes;       // in the album file
};

// A page block: page p is block p + 1.
struct PageBlock {
  int page = 0;
  int64_t blockStart = 0;
  int32_t blockSize = 0;
  SubIndex subIndex;
  TPageRecord record;
  std::vector<ObjectRecord> records;  // in sub-index order
};

// Reads page `page` (0 .. PageCount - 1). Line 0 of the sub-index must give 12; every further
// line is "size,typeName" with a plain decimal size; every record must lie inside the block
// before the sub-index. Raises AlbumError (also for a page number out of range).
PageBlock ReadPageBlock(const AlbumSource& source, const BlockIndex& index, int page);

// Reads the block of page `page` that lies at [blockStart, blockStart + blockSize) of `source`:
// a range of the album file, or the block's own bytes held in memory (blockStart 0). The same
// checks as above; `page` only names the block in errors. Record offsets are those of `source`.
PageBlock ReadPageBlock(const AlbumSource& source, int64_t blockStart, int32_t blockSize, int page);

// The page record at the start of page `page`'s block, read alone: what a page whose sub-index is
// damaged still says of its size. Nothing when the page or its record cannot be read.
std::optional<TPageRecord> ReadPageRecordAlone(const AlbumSource& source, const BlockIndex& index, int page);

// The bytes of one object record.
std::vector<uint8_t> ReadObjectRecord(const AlbumSource& source, const ObjectRecord& record);

}  // namespace album
