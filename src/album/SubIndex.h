#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "album/AlbumSource.h"

namespace album {

// The sub-index at the end of every block: M (last 4 bytes) and the M bytes of text before it.
struct SubIndex {
  int64_t textOffset = 0;  // file offset of the sub-index text: the items end here
  int32_t textLength = 0;  // M
  std::vector<std::string> lines;
};

// Reads the sub-index of the block [blockStart, blockStart + blockSize); `block` names it in
// errors. Raises AlbumError when M is negative or the text does not fit in the block.
SubIndex ReadSubIndex(const AlbumSource& source, int64_t blockStart, int32_t blockSize, int block);

}  // namespace album
