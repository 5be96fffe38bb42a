/*
 * Finds a block's sub-index from the block's end backwards: the last four bytes give the text
 * length, and the text lies directly before them. Both sizes are checked before they place a read,
 * and the text is then split into lines.
 */
#include "album/SubIndex.h"

#include "album/AlbumError.h"
#include "album/TextLines.h"

namespace album {

SubIndex ReadSubIndex(const AlbumSource& source, int64_t blockStart, int32_t blockSize, int block) {
  const std::string where = "block " + std::to_string(block);
  if (blockSize < 4) {
    throw AlbumError(where + " at byte offset " + std::to_string(blockStart) + ": " +
                     std::to_string(blockSize) + " bytes are too few for the sub-index length (4 bytes)");
  }
  CheckRange(blockStart, blockSize, source.Size(), where);
  const int64_t lengthOffset = blockStart + blockSize - 4;
  SubIndex sub;
  sub.textLength = source.ReadInt32(lengthOffset, where + ", sub-index length");
  if (sub.textLength < 0 || sub.textLength > blockSize - 4) {
    throw AlbumError(where + ", sub-index length at byte offset " + std::to_string(lengthOffset) + ": " +
                     std::to_string(sub.textLength) + " does not fit in the block of " +
                     std::to_string(blockSize) + " bytes");
  }
  // A block of 50 bytes at offset 100 has its length at 146; a textLength of 20 puts the text at
  // 126.
  sub.textOffset = lengthOffset - sub.textLength;
  sub.lines = SplitLines(source.ReadBytes(sub.textOffset, sub.textLength, where + ", sub-index text"));
  return sub;
}

}  // namespace album
