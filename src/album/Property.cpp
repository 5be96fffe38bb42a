#include "album/Property.h"

#include "album/AsciiCase.h"

namespace album {

PropertyTable::PropertyTable(std::vector<PropertyDef> defs) : defs_(std::move(defs)) {}

const PropertyDef* PropertyTable::Find(std::string_view name) const {
  for (const auto& def : defs_) {
    if (EqualsIgnoreCase(def.name, name)) return &def;
  }
  return nullptr;
}

}  // namespace album
