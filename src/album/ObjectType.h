#pragma once

#include <optional>
#include <string_view>

namespace album {

// The type of an object record, named in the page's sub-index.
enum class TObjectType : int {
  otBook = 0,
  otPage = 1,
  otPageWave = 2,
  otImage = 3,  // a TPageImage
  otLabel = 4,  // a TPageLabel
  otMovie = 5,
  otMovieStream = 6,
  otFlash = 7,        // a TPageFlash
  otFlashStream = 8,  // the movie file of the TPageFlash just before it
};

// The value named `name` (compared without regard to ASCII case), or nothing.
std::optional<TObjectType> ObjectTypeFromName(std::string_view name);
// The name as written in sub-indexes, e.g. "otImage".
std::string_view ObjectTypeName(TObjectType type);

}  // namespace album
