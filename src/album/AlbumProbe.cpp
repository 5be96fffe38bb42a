#include "album/AlbumProbe.h"

#include <exception>

#include "album/AlbumSource.h"
#include "album/BlockIndex.h"

namespace album {

AlbumProbe ProbeAlbumFile(const std::filesystem::path& file) {
  try {
    const AlbumSource source = AlbumSource::FromFile(file);
    // A file that ends in four zero bytes reads as an index of no blocks: there is no album in it.
    if (ReadBlockIndex(source).lines.empty()) return {false, "its block index is empty"};
    return {true, {}};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace album
