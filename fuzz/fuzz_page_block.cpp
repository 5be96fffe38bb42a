// Fuzzes reading one page block held in memory, as the slide show reads the block it is handed:
// page record, sub-index and the object records in it.
#include <cstddef>
#include <cstdint>

#include "FuzzModels.h"
#include "album/AlbumError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    album::fuzz::ReadOnePageBlock(std::span(data, size));
  } catch (const album::AlbumError&) {
  }
  return 0;
}
