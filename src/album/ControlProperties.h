#pragma once

#include <optional>
#include <vector>

#include "album/Identifiers.h"
#include "album/Property.h"

namespace album {

// The stored properties every page object shares with the toolkit's controls: placement, Tag,
// Hint, Visible and Cursor, for a model with fields of those names. Left and Top have no stream
// default (always written); Width and Height have the given defaults, or none.
template <class M>
std::vector<PropertyDef> ControlProperties(std::optional<PropertyValue> widthDefault = std::nullopt,
                                           std::optional<PropertyValue> heightDefault = std::nullopt) {
  using K = PropertyKind;
  return {
      FieldProperty<M>("Left", K::Integer, Field(&M::Left), std::nullopt),
      FieldProperty<M>("Top", K::Integer, Field(&M::Top), std::nullopt),
      FieldProperty<M>("Width", K::Integer, Field(&M::Width), widthDefault),
      FieldProperty<M>("Height", K::Integer, Field(&M::Height), heightDefault),
      FieldProperty<M>("Tag", K::Integer, Field(&M::Tag), 0),
      FieldProperty<M>("Cursor", K::Integer, Field(&M::Cursor), 0, CursorIdents()),
      FieldProperty<M>("Hint", K::Text, Field(&M::Hint), std::string(), {}, TextForm::Wide),
      FieldProperty<M>("Visible", K::Boolean, Field(&M::Visible), true),
  };
}

}  // namespace album
