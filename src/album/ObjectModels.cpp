/*
 * Maps a record type to a newly allocated model that the caller owns; other types give nullptr, so
 * the result must be tested before use.
 */
#include "album/ObjectModels.h"

#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"

namespace album {

std::unique_ptr<PageObjectModel> MakeObjectModel(TObjectType type) {
  switch (type) {
    case TObjectType::otImage:
      return std::make_unique<TPageImage>();
    case TObjectType::otLabel:
      return std::make_unique<TPageLabel>();
    case TObjectType::otFlash:
      return std::make_unique<TPageFlash>();
    default:
      return nullptr;
  }
}

}  // namespace album
