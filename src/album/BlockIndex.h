#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "album/AlbumSource.h"

namespace album {

// The block index found at the end of an album: one size per block, block 0 the header block,
// block p + 1 the page p.
struct BlockIndex {
  int64_t fileSize = 0;
  int32_t storedLength = 0;        // N, the last 4 bytes of the file
  int64_t indexLength = 0;         // L, the lines written back with CR LF; used for every offset
  std::vector<std::string> lines;  // BlockList
  std::vector<int32_t> sizes;      // the lines as numbers
  int64_t BaseOffset = 0;          // file offset of block 0
  int PageCount = -1;              // lines - 1: page blocks including both covers
  std::vector<int64_t> starts;     // BlockStart of every block, filled by ReadBlockIndex

  int BlockCount() const { return static_cast<int>(sizes.size()); }
  // File offset of block k: file size - 4 - L - sizes of the later blocks - own size.
  // Raises AlbumError for a block the index does not list.
  int64_t BlockStart(int block) const;
  int32_t BlockSize(int block) const { return sizes.at(static_cast<size_t>(block)); }
};

// Reads and checks the block index: a file under 2 GiB, N and every size non-negative, N + 4 within the file,
// N at most kMaxBlockIndexLength,
// every line plain decimal digits, the blocks fitting between the file start and the index.
// Raises AlbumError otherwise.
BlockIndex ReadBlockIndex(const AlbumSource& source);

}  // namespace album
