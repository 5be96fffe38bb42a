/*
 * Locates the blocks of an album from the end of the file backwards, so bytes in front of the
 * album do not disturb the offsets. ReadBlockIndex takes the length from the last 4 bytes, then
 * the index text before it, then one size per line, and turns these into absolute block starts.
 * BlockStart afterwards only looks up the finished table.
 */
#include "album/BlockIndex.h"

#include <numeric>

#include "album/AlbumError.h"
#include "album/Limits.h"
#include "album/TextLines.h"

namespace album {

int64_t BlockIndex::BlockStart(int block) const {
  if (block < 0 || block >= BlockCount()) {
    throw AlbumError("block " + std::to_string(block) + " does not exist (the index lists " +
                     std::to_string(BlockCount()) + " blocks)");
  }
  return starts.at(static_cast<size_t>(block));
}

BlockIndex ReadBlockIndex(const AlbumSource& source) {
  BlockIndex index;
  index.fileSize = source.Size();
  if (index.fileSize < 4) {
    throw AlbumError("block index: the file has " + std::to_string(index.fileSize) +
                     " bytes, too few for the index length (4 bytes)");
  }
  if (index.fileSize > kMaxAlbumSize) {
    throw AlbumError("the file has " + std::to_string(index.fileSize) +
                     " bytes; album offsets are 32-bit, so an album file is smaller than 2 GiB");
  }
  const int64_t lengthOffset = index.fileSize - 4;
  index.storedLength = source.ReadInt32(lengthOffset, "block index length");
  const int64_t n = index.storedLength;
  // lengthOffset is also the number of bytes in front of the length field, so this keeps the start
  // of the text, lengthOffset - n, from going below zero.
  if (n < 0 || n > lengthOffset) {
    throw AlbumError("block index at byte offset " + std::to_string(lengthOffset) + ": length " +
                     std::to_string(n) + " does not fit in the " + std::to_string(lengthOffset) +
                     " bytes before it");
  }
  if (n > kMaxBlockIndexLength) {
    throw AlbumError("block index at byte offset " + std::to_string(lengthOffset) + ": length " +
                     std::to_string(n) + " is over the limit of " + std::to_string(kMaxBlockIndexLength) +
                     " bytes");
  }
  const auto text = source.ReadBytes(lengthOffset - n, n, "block index text");
  index.lines = SplitLines(text);
  index.sizes.reserve(index.lines.size());
  for (size_t i = 0; i < index.lines.size(); ++i) {
    index.sizes.push_back(ParseSize(index.lines[i], "block index, line " + std::to_string(i)));
  }
  // The offsets come from the lines written back with CR LF, not from N: that is where a writer
  // that follows the layout puts the blocks.
  index.indexLength = SerialisedLength(index.lines);
  // Summed in 64 bits, as sizes that each fit in 32 bits can total more.
  const int64_t sum = std::accumulate(index.sizes.begin(), index.sizes.end(), int64_t{0});
  // Example: sizes 100 and 50 take 9 bytes as lines with CR LF; in a file of 170 bytes the base is
  // 170 - 9 - 150 - 4 = 7, so 7 bytes precede the album.
  index.BaseOffset = index.fileSize - index.indexLength - sum - 4;
  if (index.BaseOffset < 0) {
    throw AlbumError("block index: the " + std::to_string(index.sizes.size()) + " blocks (" +
                     std::to_string(sum) + " bytes) and the index (" + std::to_string(index.indexLength) +
                     " bytes) do not fit in a file of " + std::to_string(index.fileSize) + " bytes");
  }
  // The header block is not a page; an index without lines gives -1.
  index.PageCount = static_cast<int>(index.lines.size()) - 1;
  // Computed once from the end of the file backwards, as each block's start is defined.
  index.starts.resize(index.sizes.size());
  int64_t end = index.fileSize - 4 - index.indexLength;
  // In the example end begins at 157, so starts[1] = 107 and starts[0] = 7, the same as
  // BaseOffset.
  for (size_t k = index.sizes.size(); k-- > 0;) {
    end -= index.sizes[k];
    index.starts[k] = end;
  }
  return index;
}

}  // namespace album
