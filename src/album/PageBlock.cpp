/*
 * Splits a page block into its page record and the places of its object records. The sub-index is
 * read first, since it gives the record sizes and marks where the space for records ends; the page
 * record follows, then the offsets are added up line by line. Object data is not loaded here:
 * ReadObjectRecord fetches it later from the stored range.
 */
#include "album/PageBlock.h"

#include "album/AlbumError.h"
#include "album/TextLines.h"

namespace album {

// Numbers are stored low byte first: width at 0, height at 4, kind at 8, reserved bytes at 9 to
// 11. Each byte is widened to unsigned before shifting, so a high top byte cannot overflow a
// signed int.
TPageRecord ParsePageRecord(std::span<const uint8_t, kPageRecordSize> b) {
  auto i32 = [&](size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
                                (static_cast<uint32_t>(b[at + 2]) << 16) |
                                (static_cast<uint32_t>(b[at + 3]) << 24));
  };
  TPageRecord record;
  record.PageWidth = i32(0);
  record.PageHeight = i32(4);
  record.PageKind = b[8];
  record.Reserved = {b[9], b[10], b[11]};
  return record;
}

// Inverse of ParsePageRecord; the reserved bytes are carried through so that a record survives a
// round trip unchanged.
std::array<uint8_t, kPageRecordSize> SerializePageRecord(const TPageRecord& record) {
  std::array<uint8_t, kPageRecordSize> b{};
  for (size_t i = 0; i < 4; ++i) {
    b[i] = static_cast<uint8_t>(static_cast<uint32_t>(record.PageWidth) >> (8 * i));
    b[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(record.PageHeight) >> (8 * i));
  }
  b[8] = record.PageKind;
  b[9] = record.Reserved[0];
  b[10] = record.Reserved[1];
  b[11] = record.Reserved[2];
  return b;
}

PageBlock ReadPageBlock(const AlbumSource& source, const BlockIndex& index, int page) {
  if (page < 0 || page >= index.PageCount) {
    throw AlbumError("page " + std::to_string(page) + " does not exist (the album has " +
                     std::to_string(std::max(index.PageCount, 0)) + " pages)");
  }
  return ReadPageBlock(source, index.BlockStart(page + 1), index.BlockSize(page + 1), page);
}

std::optional<TPageRecord> ReadPageRecordAlone(const AlbumSource& source, const BlockIndex& index, int page) {
  // The size test keeps the read from running past a block shorter than a page record.
  if (page < 0 || page >= index.PageCount || index.BlockSize(page + 1) < kPageRecordSize) return std::nullopt;
  try {
    const std::vector<uint8_t> bytes = source.ReadBytes(index.BlockStart(page + 1), kPageRecordSize,
                                                        "page " + std::to_string(page) + " record");
    return ParsePageRecord(std::span<const uint8_t, kPageRecordSize>(bytes.data(), kPageRecordSize));
  } catch (const AlbumError&) {
    return std::nullopt;
  }
}

PageBlock ReadPageBlock(const AlbumSource& source, int64_t blockStart, int32_t blockSize, int page) {
  PageBlock block;
  block.page = page;
  const int blockNumber = page + 1;
  const std::string where = "block " + std::to_string(blockNumber) + " (page " + std::to_string(page) + ")";
  block.blockStart = blockStart;
  block.blockSize = blockSize;
  block.subIndex = ReadSubIndex(source, block.blockStart, block.blockSize, blockNumber);
  const auto& lines = block.subIndex.lines;
  // Bytes of the block in front of the sub-index text, the limit for all records: a block at 1000
  // with its text at 1500 has 500.
  const int64_t itemSpace = block.subIndex.textOffset - block.blockStart;

  if (lines.empty())
    throw AlbumError(where + ": the sub-index is empty (line 0, the page record size, is missing)");
  const auto recordFields = SplitFields(lines[0]);
  const int32_t recordSize = ParseSize(recordFields.empty() ? std::string() : recordFields[0],
                                       where + ", sub-index line 0 (page record size)");
  if (recordSize != kPageRecordSize) {
    throw AlbumError(where + ", sub-index line 0: page record size " + std::to_string(recordSize) +
                     ", expected " + std::to_string(kPageRecordSize));
  }
  CheckRange(0, kPageRecordSize, itemSpace, where + ", page record, within the block");
  std::array<uint8_t, kPageRecordSize> record{};
  source.ReadAt(block.blockStart, record, where + ", page record");
  block.record = ParsePageRecord(record);

  // The sub-index stores sizes only, so positions depend on line order: sizes 100 and 50 put the
  // records at 12 and 112 from the block start.
  int64_t offset = kPageRecordSize;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string lineWhere = where + ", sub-index line " + std::to_string(i);
    const auto fields = SplitFields(lines[i]);
    if (fields.size() < 2) throw AlbumError(lineWhere + ": \"" + lines[i] + "\" is not \"size,typeName\"");
    ObjectRecord objectRecord;
    objectRecord.size = ParseSize(fields[0], lineWhere + " (record size)");
    objectRecord.typeName = fields[1];
    // Checked before the size is added, so `offset` stays within the item space for the next line.
    CheckRange(offset, objectRecord.size, itemSpace,
               where + ", record " + std::to_string(i) + " at byte offset " +
                   std::to_string(block.blockStart + offset) + ", within the block");
    objectRecord.bytes = ByteRange{block.blockStart + offset, objectRecord.size};
    offset += objectRecord.size;
    block.records.push_back(std::move(objectRecord));
  }
  return block;
}

std::vector<uint8_t> ReadObjectRecord(const AlbumSource& source, const ObjectRecord& record) {
  // The range is already absolute, so `source` must be the one the page block was read from.
  return source.ReadBytes(record.bytes.offset, record.bytes.size,
                          "object record at byte offset " + std::to_string(record.bytes.offset));
}

}  // namespace album
