#include "album/PageObjectModel.h"

#include "album/Identifiers.h"

namespace album {
namespace {

using M = PageObjectModel;
using K = PropertyKind;

}  // namespace

std::vector<PropertyDef> ControlProperties(std::optional<PropertyValue> widthDefault,
                                           std::optional<PropertyValue> heightDefault) {
  return {
      FieldProperty<M>("Left", K::Integer, Field(&M::Left), std::nullopt),
      FieldProperty<M>("Top", K::Integer, Field(&M::Top), std::nullopt),
      FieldProperty<M>("Width", K::Integer, Field(&M::Width), std::move(widthDefault)),
      FieldProperty<M>("Height", K::Integer, Field(&M::Height), std::move(heightDefault)),
      FieldProperty<M>("Tag", K::Integer, Field(&M::Tag), 0),
      FieldProperty<M>("Cursor", K::Integer, Field(&M::Cursor), 0, CursorIdents()),
      FieldProperty<M>("Hint", K::Text, Field(&M::Hint), std::string(), {}, TextForm::Wide),
      FieldProperty<M>("ParentShowHint", K::Boolean, Field(&M::ParentShowHint), true),
      FieldProperty<M>("ShowHint", K::Boolean, Field(&M::ShowHint), false),
      FieldProperty<M>("Visible", K::Boolean, Field(&M::Visible), true),
  };
}

PropertyDef UrlProperty() {
  return FieldProperty<M>("URL", K::Text, Field(&M::URL), std::string());
}

}  // namespace album
