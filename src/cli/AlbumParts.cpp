/*
 * Puts header items, page kinds and page numbers into words, and finds the pictures inside a page
 * object by its run-time type.
 */
#include "cli/AlbumParts.h"

#include "album/PageBlock.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"

namespace cli {

std::string HeaderItemName(album::HeaderItem item) {
  // Indexed by the item's value, so the order must follow the enum; an entry left out would be a
  // null pointer, which std::string cannot take.
  static const char* const kNames[album::kHeaderItemCount] = {
      "settings",          "page-turn sound",    "music",          "cover picture",     "back cover picture",
      "left page picture", "right page picture", "unused picture", "slide-show picture"};
  return kNames[item];
}

std::string PageKindName(uint8_t kind) {
  switch (kind) {
    case album::kFrontCoverKind:
      return "front cover";
    case album::kBackCoverKind:
      return "back cover";
    default:
      return "inner page";
  }
}

std::string PageWhere(int page) {
  return "page " + std::to_string(page) + " (block " + std::to_string(page + 1) + ")";
}

// The pointers lead into `object`, which must outlive the list; an object of another type gives an
// empty list.
std::vector<NamedPicture> PicturesOf(const album::StreamObject& object) {
  if (const auto* image = dynamic_cast<const album::TPageImage*>(&object))
    return {{"Picture", &image->Picture}, {"BgPicture", &image->BgPicture}};
  if (const auto* label = dynamic_cast<const album::TPageLabel*>(&object))
    return {{"Text.BackGround", &label->Text.BackGround},
            {"Text.FontEffect.Texture.Picture", &label->Text.FontEffect.Texture.Picture}};
  return {};
}

}  // namespace cli
