#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace photoview {

// The name a picture is saved under, made from the file name the album stores with it (UTF-8): only
// its last part after any '/' or '\' (an album cannot choose the folder), trimmed of spaces, with
// ".jpg" added when it does not end in ".jpg" or ".jpeg" (the bytes saved are a JPEG). None when
// what remains cannot safely name a file of its own: empty, "." or "..", hidden (a leading dot),
// holding control characters, or longer than album::kMaxSavedFileNameBytes.
std::optional<std::string> SavedFileName(std::string_view storedName);

}  // namespace photoview
