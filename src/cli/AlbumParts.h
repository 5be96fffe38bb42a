#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "album/HeaderBlock.h"
#include "album/ObjectType.h"
#include "album/PageObjectModel.h"

// What `ebk info` and `ebk check` share: the names they give to the parts of an album, and the
// page object models the viewer would create for each record type.
namespace cli {

// "music", "cover picture", ... for the header items.
std::string HeaderItemName(album::HeaderItem item);
// "front cover", "inner page", "back cover".
std::string PageKindName(uint8_t kind);
// "page 2 (block 3)": how both commands name where a page lies.
std::string PageWhere(int page);

// Every picture a model holds ("Picture", "Text.BackGround" ...), empty ones included.
struct NamedPicture {
  std::string name;
  const album::Picture* picture;
};
std::vector<NamedPicture> PicturesOf(const album::StreamObject& object);

}  // namespace cli
