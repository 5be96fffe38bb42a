#pragma once

#include <QByteArray>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "album/AlbumWriter.h"
#include "album/FlashControlData.h"
#include "album/PageFlash.h"

namespace viewertest {

// The records of a Flash object at design (50, 60), 200 x 150, playing `movie`.
std::array<album::RecordContent, 2> FlashRecords(const std::string& name,
                                                 const album::FlashControlState& state,
                                                 std::vector<uint8_t> movie, const std::string& url = {});

// Points the viewer at another folder for the Flash player's files (an empty one: no player) for
// the life of the object.
class FlashPlayerFolderOverride {
 public:
  explicit FlashPlayerFolderOverride(const std::string& folder);
  ~FlashPlayerFolderOverride();

 private:
  std::optional<std::string> previous_;
};

}  // namespace viewertest
