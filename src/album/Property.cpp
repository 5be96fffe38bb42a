/*
 * Compares property values and looks up properties by name for the stream tables.
 */
#include "album/Property.h"

#include "album/AsciiCase.h"

namespace album {

bool SamePropertyValue(const PropertyValue& a, const PropertyValue& b) {
  // Needed first: std::get below throws if b holds another alternative.
  if (a.index() != b.index()) return false;
  if (const auto* picture = std::get_if<Picture>(&a)) {
    const Picture& other = std::get<Picture>(b);
    // Empty pictures match each other, and never match one with data.
    if (picture->IsEmpty() || other.IsEmpty()) return picture->IsEmpty() == other.IsEmpty();
    return picture->Compressed() == other.Compressed();
  }
  return std::visit(
      [&](const auto& left) {
        using T = std::decay_t<decltype(left)>;
        if constexpr (std::is_same_v<T, Picture>) {
          // Pictures have already returned above; this branch spares Picture from needing ==.
          return false;
        } else {
          return left == std::get<T>(b);
        }
      },
      a);
}

PropertyTable::PropertyTable(std::vector<PropertyDef> defs) : defs_(std::move(defs)) {}

const PropertyDef* PropertyTable::Find(std::string_view name) const {
  for (const auto& def : defs_) {
    // A linear search: with duplicate names the first wins.
    if (EqualsIgnoreCase(def.name, name)) return &def;
  }
  return nullptr;
}

}  // namespace album
