#pragma once

#include <stdexcept>
#include <string>

namespace album {

// Raised for every malformed album: the text says what is wrong and where (block, item or
// record, byte offset), so it can be shown to the user as it stands.
class AlbumError : public std::runtime_error {
 public:
  explicit AlbumError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace album
