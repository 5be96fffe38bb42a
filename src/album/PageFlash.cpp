#include "album/PageFlash.h"

namespace album {
namespace {

using M = TPageFlash;

PropertyTable MakeTable() {
  using K = PropertyKind;
  return PropertyTable({
      FieldProperty<M>(
          "Left", K::Integer, [](auto& m) -> auto& { return m.Left; }, std::nullopt),
      FieldProperty<M>(
          "Top", K::Integer, [](auto& m) -> auto& { return m.Top; }, std::nullopt),
      FieldProperty<M>(
          "Width", K::Integer, [](auto& m) -> auto& { return m.Width; }, std::nullopt),
      FieldProperty<M>(
          "Height", K::Integer, [](auto& m) -> auto& { return m.Height; }, std::nullopt),
      FieldProperty<M>(
          "Tag", K::Integer, [](auto& m) -> auto& { return m.Tag; }, 0),
      FieldProperty<M>(
          "Hint", K::Text, [](auto& m) -> auto& { return m.Hint; }, std::string(), {}, TextForm::Wide),
      FieldProperty<M>(
          "Visible", K::Boolean, [](auto& m) -> auto& { return m.Visible; }, true),
      FieldProperty<M>(
          "Strecth", K::Boolean, [](auto& m) -> auto& { return m.Strecth; }, true),
      FieldProperty<M>(
          "ControlData", K::Bytes, [](auto& m) -> auto& { return m.ControlData; }, std::vector<uint8_t>()),
      FieldProperty<M>(
          "URL", K::Text, [](auto& m) -> auto& { return m.URL; }, std::string()),
  });
}

}  // namespace

const PropertyTable& TPageFlash::Properties() const {
  static const PropertyTable table = MakeTable();
  return table;
}

}  // namespace album
