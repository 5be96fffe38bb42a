/*
 * Converts object types to and from their stored names through one table indexed by the enum's
 * number.
 */
#include "album/ObjectType.h"

#include <array>

#include "album/AsciiCase.h"

namespace album {
namespace {

// Order must match TObjectType: "otImage" stands at index 3 because otImage is 3.
constexpr std::array<std::string_view, 9> kNames = {
    "otBook",  "otPage",        "otPageWave", "otImage",       "otLabel",
    "otMovie", "otMovieStream", "otFlash",    "otFlashStream",
};

}  // namespace

std::optional<TObjectType> ObjectTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (EqualsIgnoreCase(kNames[i], name)) return static_cast<TObjectType>(i);
  }
  return std::nullopt;
}

std::string_view ObjectTypeName(TObjectType type) {
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace album
