#pragma once

#include <filesystem>
#include <string>

namespace album {

// Whether a file ends in an album: it can be opened, and its block index passes the checks of
// ReadBlockIndex and lists at least the header block. Nothing beyond the index is read.
struct AlbumProbe {
  bool holdsAlbum = false;
  std::string reason;  // why not, when it does not
};

AlbumProbe ProbeAlbumFile(const std::filesystem::path& file);

}  // namespace album
