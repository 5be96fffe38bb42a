#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "album/Property.h"

namespace album {

// What the three page object models (picture, label, Flash movie) share: the state of the
// toolkit control they become (placement, Tag, Hint, ShowHint, Visible, Cursor) and the link the object
// follows when clicked. Data only; each model adds its own properties.
class PageObjectModel : public StreamObject {
 public:
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width;
  int32_t Height;
  int32_t Tag = 0;
  std::string Hint;  // code page 936
  // The hint shows as a tool tip only when the control asks for it itself: the windows that
  // carry page objects never switch hints on for their children.
  bool ShowHint = false;
  bool ParentShowHint = true;
  bool Visible = true;
  int32_t Cursor = 0;  // crDefault
  std::string URL;     // a page number or a web address

 protected:
  // The size a new control of the kind starts with.
  PageObjectModel(int32_t width, int32_t height) : Width(width), Height(height) {}
};

// The stored properties of the control state, for the front of a model's table. Left and Top
// have no stream default (always written); Width and Height have the given defaults, or none.
std::vector<PropertyDef> ControlProperties(std::optional<PropertyValue> widthDefault = std::nullopt,
                                           std::optional<PropertyValue> heightDefault = std::nullopt);
// The stored link, written after all of a model's own properties.
PropertyDef UrlProperty();

}  // namespace album
