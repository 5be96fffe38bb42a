#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "album/AlbumSettings.h"
#include "album/PageBlock.h"
#include "album/Property.h"

// How album values appear in a manifest (`ebk extract` writes manifests, `ebk pack` reads them).
// Page object properties keep the names the album stores ("Left", "Font.Name",
// "Text.FontEffect.Shadow.Enabled"); a picture property drops its ".Data" ("Picture",
// "Text.BackGround") and names a picture file. Texts are UTF-8 strings; enumerations and set
// members are their identifiers; colours are "#RRGGBB", an identifier such as "clWhite", or a
// number; a picture's "Style" is a number or a style name.
namespace cli {

using Json = nlohmann::ordered_json;

// The file names (without extension) of the header's media in an extracted folder, which are
// also the names `ebk pack` looks for in a folder of pictures: the skin pictures in header order
// (cover, back cover, left page, right page, the unused picture, slide-show background).
inline constexpr std::string_view kSkinNames[6] = {"cover",      "back-cover", "left-page",
                                                   "right-page", "unused",     "slide-show"};
inline constexpr std::string_view kTurnSoundName = "turn";
inline constexpr std::string_view kMusicName = "music";
inline constexpr std::string_view kManifestName = "manifest.json";

// A manifest that cannot be used: `field` is the path of the entry at fault, as
// "pages[3].objects[0].Font.Style".
class ManifestError : public std::runtime_error {
 public:
  ManifestError(const std::string& field, const std::string& message)
      : std::runtime_error(field + ": " + message), field_(field) {}
  const std::string& Field() const { return field_; }

 private:
  std::string field_;
};

// A code-page-936 text as a UTF-8 string; bytes that are not valid code page 936 (and so would
// not come back the same) as {"cp936": "<hex bytes>"}.
Json TextToJson(const std::string& cp936);
// The reverse; a string whose characters code page 936 cannot hold is refused.
std::string TextFromJson(const Json& value, const std::string& field);

// An integer in [low, high]; anything else raises ManifestError naming `field`.
int32_t IntegerFromJson(const Json& value, const std::string& field, int64_t low = INT32_MIN,
                        int64_t high = INT32_MAX);

Json SettingsToJson(const album::TAlbumSettings& settings);
// Starts from the values a new album has; keys that are absent keep them.
album::TAlbumSettings SettingsFromJson(const Json& json, const std::string& field);

// Files named by a manifest entry. `Save` stores bytes under a name made from `suffix` and
// returns that name; `Load` returns the bytes of the file named by a manifest value (pictures
// already as JPEG), raising ManifestError naming `field`, as does `LoadPicture`.
struct ManifestFiles {
  std::function<std::string(std::string_view suffix, std::span<const uint8_t> bytes)> Save;
  // Stores a picture whose data was left where it lies (album::Picture::IsUnread), found by its
  // stored property name ("Picture.Data"); returns the name as Save does.
  std::function<std::string(std::string_view suffix, const std::string& property)> SaveUnread;
  std::function<std::vector<uint8_t>(const Json& name, const std::string& field, bool picture)> Load;
  // The picture of the file named by a manifest value for the stored property `property`
  // ("Picture.Data"); it may be unread (gfx::JpegPicture::Unread), its data left in the file.
  std::function<album::Picture(const Json& name, const std::string& field, const std::string& property)>
      LoadPicture;
};

// The stored properties of `object` whose values differ from what a new object of its class
// holds, added to `entry` (pictures and byte blocks through files.Save).
void PropertiesToJson(const album::StreamObject& object, Json& entry, const ManifestFiles& files);
// Sets the property named `key` of `object` from a manifest value. Raises ManifestError naming
// `field` for a key the class does not have and for a value that does not suit the property.
void PropertyFromJson(album::StreamObject& object, const std::string& key, const Json& value,
                      const std::string& field, const ManifestFiles& files);

// "front cover", "inner page", "back cover" for 0, 2 and 3; other kinds as numbers.
Json PageKindToJson(uint8_t kind);
uint8_t PageKindFromJson(const Json& value, const std::string& field);

}  // namespace cli
