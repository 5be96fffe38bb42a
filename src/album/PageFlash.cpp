#include "album/PageFlash.h"

namespace album {
namespace {

using M = TPageFlash;

PropertyTable MakeTable() {
  using K = PropertyKind;
  auto defs = ControlProperties();
  defs.push_back(FieldProperty<M>("Strecth", K::Boolean, Field(&M::Strecth), true));
  defs.push_back(FieldProperty<M>("ControlData", K::Bytes, Field(&M::ControlData), std::vector<uint8_t>()));
  defs.push_back(UrlProperty());
  return PropertyTable(std::move(defs));
}

}  // namespace

const PropertyTable& TPageFlash::Properties() const {
  static const PropertyTable table = MakeTable();
  return table;
}

}  // namespace album
