#pragma once

#include <stdexcept>
#include <string>

namespace album {

// Raised for every malformed album: the text says what is wrong and where (block, item or
// record, byte offset), so it can be shown to the user as it stands.
class AlbumError : public std::runtime_error {
 public:
  explicit AlbumError(const std::string& what) : std::runtime_error(what), message_(what) {}
  // `where` names the place ("page 2, record 1 at byte offset 0"), `message` the fault.
  AlbumError(const std::string& where, const std::string& message)
      : std::runtime_error(where.empty() ? message : where + ": " + message),
        where_(where),
        message_(message) {}

  // The place alone (may be empty) and the fault alone ("Invalid stream format").
  const std::string& Where() const { return where_; }
  const std::string& Message() const { return message_; }

 private:
  std::string where_;
  std::string message_;
};

}  // namespace album
