// Fuzzes everything that reads album bytes from the end of a file: block index, header block,
// page blocks and the object records in them.
#include <cstddef>
#include <cstdint>

#include "FuzzModels.h"
#include "album/AlbumError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    album::fuzz::ReadWholeAlbum(std::span(data, size));
  } catch (const album::AlbumError&) {
  }
  return 0;
}
