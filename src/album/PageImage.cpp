#include "album/PageImage.h"

#include <algorithm>

#include "album/Limits.h"

namespace album {
namespace {

constexpr Ident kBackgroundModes[] = {{"bmNone", 0}, {"bmTiled", 1}, {"bmStretched", 2}, {"bmCentered", 3}};

using M = TPageImage;

PropertyTable MakeTable() {
  using K = PropertyKind;
  auto defs = ControlProperties();
  defs.insert(
      defs.end(),
      {
          FieldProperty<M>("AutoSize", K::Boolean, Field(&M::AutoSize), false),
          FieldProperty<M>("BgMode", K::Enum, Field(&M::BgMode),
                           static_cast<int32_t>(TBackgroundMode::bmTiled), kBackgroundModes),
          FieldProperty<M>("BgPicture.Data", K::Picture, Field(&M::BgPicture), Picture()),
          FieldProperty<M>("Center", K::Boolean, Field(&M::Center), false),
          FieldProperty<M>("Delay", K::Integer, Field(&M::Delay), 40),
          // Its stream default (False) differs from the value a new control starts with (True), so
          // it is always written: both values survive a round trip.
          FieldProperty<M>("ExactTiming", K::Boolean, Field(&M::ExactTiming), std::nullopt),
          FieldProperty<M>("FrameColor", K::Integer, Field(&M::FrameColor), kClActiveBorder, ColourIdents()),
          FieldProperty<M>("FrameWidth", K::Integer, Field(&M::FrameWidth), 0),
          FieldProperty<M>("Manual", K::Boolean, Field(&M::Manual), false),
          FieldProperty<M>("OverDraw", K::Boolean, Field(&M::OverDraw), true),
          FieldProperty<M>("Picture.Data", K::Picture, Field(&M::Picture), Picture()),
          FieldProperty<M>("Proportional", K::Boolean, Field(&M::Proportional), false),
          FieldProperty<M>("Reverse", K::Boolean, Field(&M::Reverse), false),
          FieldProperty<M>("Stretch", K::Boolean, Field(&M::Stretch), false),
          FieldProperty<M>("Step", K::Integer, Field(&M::Step), 4),
          FieldProperty<M>("Style", K::Integer, Field(&M::Style), 51),
          FieldProperty<M>("FileName", K::Text, Field(&M::FileName), std::string()),
          UrlProperty(),
      });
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
