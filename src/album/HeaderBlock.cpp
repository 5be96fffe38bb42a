/*
 * Turns the size lines stored after the items of the album's first block into absolute file
 * ranges, and decodes the settings record. The sound, music and pictures are not loaded at that
 * point: callers keep the returned header and pass it to ReadHeaderItem, with the same source,
 * when they want an item's bytes. Bounds are checked once, while the ranges are built.
 */
#include "album/HeaderBlock.h"

#include "album/AlbumError.h"
#include "album/TextLines.h"

namespace album {
namespace {

constexpr const char* kItemNames[kHeaderItemCount] = {
    "settings",          "page-turn sound",    "music",          "cover picture",      "back cover picture",
    "left page picture", "right page picture", "unused picture", "slide-show picture",
};

std::string ItemWhere(int item) {
  return "block 0 (header), item " + std::to_string(item) + " (" + kItemNames[item] + ")";
}

}  // namespace

HeaderBlock ReadHeaderBlock(const AlbumSource& source, const BlockIndex& index) {
  if (index.BlockCount() == 0) throw AlbumError("the block index is empty: the album has no header block");
  HeaderBlock header;
  const int64_t blockStart = index.BaseOffset;
  header.subIndex = ReadSubIndex(source, blockStart, index.BlockSize(0), 0);
  const auto& lines = header.subIndex.lines;

  // Only sizes are stored, so an item's offset is the sum of the sizes before it. With the block
  // at 1000 and sizes 600, 0 and 300, the first three items start at 1000, 1600 and 1600.
  int64_t offset = blockStart;
  for (int i = 0; i < kHeaderItemCount; ++i) {
    if (static_cast<size_t>(i) >= lines.size()) {
      throw AlbumError("block 0 (header), sub-index line " + std::to_string(i) +
                       " is missing (the sub-index has " + std::to_string(lines.size()) +
                       " lines, the header needs " + std::to_string(kHeaderItemCount) + ")");
    }
    const int32_t size =
        ParseSize(lines[static_cast<size_t>(i)], "block 0 (header), sub-index line " + std::to_string(i));
    // Items lie back to back from the block start and must end before the sub-index text.
    CheckRange(offset - blockStart, size, header.subIndex.textOffset - blockStart,
               ItemWhere(i) + " at byte offset " + std::to_string(offset) + ", within the block");
    header.items[static_cast<size_t>(i)] = ByteRange{offset, size};
    offset += size;
  }

  // Checked before the read, because the record is read at a fixed length and a shorter item would
  // let it run into the next one.
  const ByteRange settings = header.items[kItemSettings];
  if (settings.size < kSettingsSize) {
    throw AlbumError(ItemWhere(kItemSettings) + " at byte offset " + std::to_string(settings.offset) + ": " +
                     std::to_string(settings.size) + " bytes, the record needs " +
                     std::to_string(kSettingsSize));
  }
  std::array<uint8_t, kSettingsSize> record{};
  source.ReadAt(settings.offset, record, ItemWhere(kItemSettings));
  header.settings = ParseSettings(record);
  return header;
}

std::vector<uint8_t> ReadHeaderItem(const AlbumSource& source, const HeaderBlock& header, HeaderItem item) {
  // at() throws for a number outside the table, before ItemWhere uses the same number as an
  // unchecked array index.
  const ByteRange range = header.items.at(static_cast<size_t>(item));
  return source.ReadBytes(range.offset, range.size, ItemWhere(item));
}

}  // namespace album
