/*
 * Defines the stored properties that the page object models have in common, for each model to
 * place in its own table. The definitions reach their fields through PageObjectModel, so they work
 * for any class derived from it.
 */
#include "album/PageObjectModel.h"

#include "album/Identifiers.h"

namespace album {
namespace {

using Model = PageObjectModel;
using K = PropertyKind;

}  // namespace

std::vector<PropertyDef> ControlProperties(std::optional<PropertyValue> widthDefault,
                                           std::optional<PropertyValue> heightDefault) {
  // Returned by value, so a model can extend its list without touching another's. Hint is the one
  // text here stored in wide form when it is not plain ASCII.
  return {
      FieldProperty<Model>("Left", K::Integer, Field(&Model::Left), std::nullopt),
      FieldProperty<Model>("Top", K::Integer, Field(&Model::Top), std::nullopt),
      FieldProperty<Model>("Width", K::Integer, Field(&Model::Width), std::move(widthDefault)),
      FieldProperty<Model>("Height", K::Integer, Field(&Model::Height), std::move(heightDefault)),
      FieldProperty<Model>("Tag", K::Integer, Field(&Model::Tag), 0),
      FieldProperty<Model>("Cursor", K::Integer, Field(&Model::Cursor), 0, CursorIdents()),
      FieldProperty<Model>("Hint", K::Text, Field(&Model::Hint), std::string(), {}, TextForm::Wide),
      FieldProperty<Model>("ParentShowHint", K::Boolean, Field(&Model::ParentShowHint), true),
      FieldProperty<Model>("ShowHint", K::Boolean, Field(&Model::ShowHint), false),
      FieldProperty<Model>("Visible", K::Boolean, Field(&Model::Visible), true),
  };
}

// Kept apart from the control properties so that a model can add it last.
PropertyDef UrlProperty() {
  return FieldProperty<Model>("URL", K::Text, Field(&Model::URL), std::string());
}

}  // namespace album
