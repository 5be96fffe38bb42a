/*
 * Describes the stored properties of TPageFlash: the shared control properties first, then its
 * own.
 */
#include "album/PageFlash.h"

namespace album {
namespace {

using Flash = TPageFlash;

PropertyTable MakeFlashTable() {
  using K = PropertyKind;
  auto defs = ControlProperties();
  // The name is what streams contain, so its spelling must stay.
  defs.push_back(FieldProperty<Flash>("Strecth", K::Boolean, Field(&Flash::Strecth), true));
  defs.push_back(
      FieldProperty<Flash>("ControlData", K::Bytes, Field(&Flash::ControlData), std::vector<uint8_t>()));
  defs.push_back(UrlProperty());
  return PropertyTable(std::move(defs));
}

}  // namespace

const PropertyTable& TPageFlash::Properties() const {
  // Built on first call and shared by all instances.
  static const PropertyTable table = MakeFlashTable();
  return table;
}

}  // namespace album
