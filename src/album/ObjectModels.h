#pragma once

#include <memory>

#include "album/ObjectType.h"
#include "album/PageObjectModel.h"

namespace album {

// A new model of the record type that makes a page object (otImage, otLabel, otFlash); nullptr
// for the types the viewer reads past.
std::unique_ptr<PageObjectModel> MakeObjectModel(TObjectType type);

}  // namespace album
