#include "album/PageImage.h"

#include <algorithm>

#include "album/Limits.h"

namespace album {
namespace {

constexpr Ident kBackgroundModes[] = {{"bmNone", 0}, {"bmTiled", 1}, {"bmStretched", 2}, {"bmCentered", 3}};

using M = TPageImage;

PropertyTable MakeTable() {
  using K = PropertyKind;
  std::vector<PropertyDef> defs = {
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
          "AutoSize", K::Boolean, [](auto& m) -> auto& { return m.AutoSize; }, false),
      FieldProperty<M>(
          "BgMode", K::Enum, [](auto& m) -> auto& { return m.BgMode; },
          static_cast<int32_t>(TBackgroundMode::bmTiled), kBackgroundModes),
      FieldProperty<M>(
          "BgPicture.Data", K::Picture, [](auto& m) -> auto& { return m.BgPicture; }, Picture()),
      FieldProperty<M>(
          "Center", K::Boolean, [](auto& m) -> auto& { return m.Center; }, false),
      FieldProperty<M>(
          "Delay", K::Integer, [](auto& m) -> auto& { return m.Delay; }, 40),
      // Its stream default (False) differs from the value a new control starts with (True), so
      // it is always written: both values survive a round trip.
      FieldProperty<M>(
          "ExactTiming", K::Boolean, [](auto& m) -> auto& { return m.ExactTiming; }, std::nullopt),
      FieldProperty<M>(
          "FrameColor", K::Integer, [](auto& m) -> auto& { return m.FrameColor; }, kClActiveBorder,
          ColourIdents()),
      FieldProperty<M>(
          "FrameWidth", K::Integer, [](auto& m) -> auto& { return m.FrameWidth; }, 0),
      FieldProperty<M>(
          "Manual", K::Boolean, [](auto& m) -> auto& { return m.Manual; }, false),
      FieldProperty<M>(
          "OverDraw", K::Boolean, [](auto& m) -> auto& { return m.OverDraw; }, true),
      FieldProperty<M>(
          "Picture.Data", K::Picture, [](auto& m) -> auto& { return m.Picture; }, Picture()),
      FieldProperty<M>(
          "Proportional", K::Boolean, [](auto& m) -> auto& { return m.Proportional; }, false),
      FieldProperty<M>(
          "Reverse", K::Boolean, [](auto& m) -> auto& { return m.Reverse; }, false),
      FieldProperty<M>(
          "Stretch", K::Boolean, [](auto& m) -> auto& { return m.Stretch; }, false),
      FieldProperty<M>(
          "Step", K::Integer, [](auto& m) -> auto& { return m.Step; }, 4),
      FieldProperty<M>(
          "Style", K::Integer, [](auto& m) -> auto& { return m.Style; }, 51),
      FieldProperty<M>(
          "FileName", K::Text, [](auto& m) -> auto& { return m.FileName; }, std::string()),
      FieldProperty<M>(
          "URL", K::Text, [](auto& m) -> auto& { return m.URL; }, std::string()),
  };
  for (auto& def : defs) {
    // The control's own setters: Step is clamped, Style ignores numbers it has no effect for,
    // Delay is an unsigned 16-bit value.
    if (def.name == "Step") {
      def.set = [](StreamObject& o, const PropertyValue& v) {
        static_cast<M&>(o).Step = std::clamp(std::get<int32_t>(v), 1, 100);
      };
    } else if (def.name == "Style") {
      def.set = [](StreamObject& o, const PropertyValue& v) {
        const int32_t style = std::get<int32_t>(v);
        if (style >= 0 && style <= kMaxStyle) static_cast<M&>(o).Style = style;
      };
    } else if (def.name == "Delay") {
      def.set = [](StreamObject& o, const PropertyValue& v) {
        static_cast<M&>(o).Delay = std::clamp(std::get<int32_t>(v), 0, 65535);
      };
    }
  }
  // The obsolete "StretchFine" is read into Proportional and never written.
  PropertyDef stretchFine;
  stretchFine.name = "StretchFine";
  stretchFine.kind = K::Boolean;
  stretchFine.set = [](StreamObject& o, const PropertyValue& v) {
    static_cast<M&>(o).Proportional = std::get<bool>(v);
  };
  defs.push_back(std::move(stretchFine));
  return PropertyTable(std::move(defs));
}

}  // namespace

const PropertyTable& TPageImage::Properties() const {
  static const PropertyTable table = MakeTable();
  return table;
}

}  // namespace album
