#pragma once

#include <filesystem>

#include "album/AlbumWriter.h"
#include "cli/ManifestValues.h"
#include "cli/PictureInput.h"

namespace cli {

// Writes the album a manifest describes (the form `ebk extract` writes, see ManifestValues.h):
//
//   { "settings": {...}, "turnSound": FILE, "music": FILE,
//     "skins": {"cover": FILE, "back-cover": ..., "left-page", "right-page", "unused", "slide-show"},
//     "pages": [ {"width": 673, "height": 599, "kind": "inner page",
//                 "objects": [ {"type": "otImage", "name": "Photo1", "Left": 0, ..., "Picture": FILE},
//                              {"type": "otFlash", ..., "movie": FILE},
//                              {"type": "otMovie", "file": FILE} ] } ] }
//
// Relative file names are found in `folder`. A missing setting keeps the value a new album has;
// a missing skin becomes a plain default picture, a skin or medium given as null is left out.
// Raises ManifestError naming the entry at fault. JPEG files in `known` are not read again
// before they are copied into the album. A progress line with `progressLabel` counts the pages.
void PackManifest(const Json& manifest, const std::filesystem::path& folder, album::AlbumFileWriter& writer,
                  KnownPictures* known = nullptr, const std::string& progressLabel = "packing");

// Parses a manifest file; syntax errors name the line and column.
Json ReadManifestFile(const std::filesystem::path& path);

}  // namespace cli
