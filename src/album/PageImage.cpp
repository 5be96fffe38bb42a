/*
 * Builds the table through which a stored picture object is read and written, tying each stored
 * name to a field of TPageImage with its kind and stream default. The shared control properties
 * come first, then the picture's own, then the link, and this is also the order of writing. Plain
 * setters are made for all of these, and three are then replaced by setters that check the number.
 * The table is built once and shared by all picture objects.
 */
#include "album/PageImage.h"

#include <algorithm>

#include "album/Limits.h"

namespace album {
namespace {

// The numbers must match TBackgroundMode, because the setter casts the stored number straight to
// it. The table keeps only a span of this array, so the array has to outlive the table.
constexpr Ident kBackgroundModes[] = {{"bmNone", 0}, {"bmTiled", 1}, {"bmStretched", 2}, {"bmCentered", 3}};

using Image = TPageImage;

PropertyTable MakeImageTable() {
  using K = PropertyKind;
  // No size defaults are passed, so Width and Height are always written for a picture.
  auto defs = ControlProperties();
  defs.insert(defs.end(),
              {
                  FieldProperty<Image>("AutoSize", K::Boolean, Field(&Image::AutoSize), false),
                  FieldProperty<Image>("BgMode", K::Enum, Field(&Image::BgMode),
                                       static_cast<int32_t>(TBackgroundMode::bmTiled), kBackgroundModes),
                  FieldProperty<Image>("BgPicture.Data", K::Picture, Field(&Image::BgPicture), Picture()),
                  FieldProperty<Image>("Center", K::Boolean, Field(&Image::Center), false),
                  FieldProperty<Image>("Delay", K::Integer, Field(&Image::Delay), 40),
                  // Its stream default (False) differs from the value a new control starts with (True), so
                  // it is always written: both values survive a round trip.
                  FieldProperty<Image>("ExactTiming", K::Boolean, Field(&Image::ExactTiming), std::nullopt),
                  FieldProperty<Image>("FrameColor", K::Integer, Field(&Image::FrameColor), kClActiveBorder,
                                       ColourIdents()),
                  FieldProperty<Image>("FrameWidth", K::Integer, Field(&Image::FrameWidth), 0),
                  FieldProperty<Image>("Manual", K::Boolean, Field(&Image::Manual), false),
                  FieldProperty<Image>("OverDraw", K::Boolean, Field(&Image::OverDraw), true),
                  FieldProperty<Image>("Picture.Data", K::Picture, Field(&Image::Picture), Picture()),
                  FieldProperty<Image>("Proportional", K::Boolean, Field(&Image::Proportional), false),
                  FieldProperty<Image>("Reverse", K::Boolean, Field(&Image::Reverse), false),
                  FieldProperty<Image>("Stretch", K::Boolean, Field(&Image::Stretch), false),
                  FieldProperty<Image>("Step", K::Integer, Field(&Image::Step), 4),
                  FieldProperty<Image>("Style", K::Integer, Field(&Image::Style), 51),
                  FieldProperty<Image>("FileName", K::Text, Field(&Image::FileName), std::string()),
                  UrlProperty(),
              });
  for (auto& def : defs) {
    // The control's own setters: Step is clamped, Style ignores numbers it has no effect for,
    // Delay is an unsigned 16-bit value.
    if (def.name == "Step") {
      // 0 becomes 1 and 250 becomes 100.
      def.set = [](StreamObject& o, const PropertyValue& v) {
        static_cast<Image&>(o).Step = std::clamp(std::get<int32_t>(v), 1, 100);
      };
    } else if (def.name == "Style") {
      def.set = [](StreamObject& o, const PropertyValue& v) {
        const int32_t style = std::get<int32_t>(v);
        // A refused number leaves the field as it was: -1 read into a new object keeps 51.
        if (style >= 0 && style <= kMaxStyle) static_cast<Image&>(o).Style = style;
      };
    } else if (def.name == "Delay") {
      def.set = [](StreamObject& o, const PropertyValue& v) {
        // -5 becomes 0 and 70000 becomes 65535.
        static_cast<Image&>(o).Delay = std::clamp(std::get<int32_t>(v), 0, 65535);
      };
    }
  }
  // The obsolete "StretchFine" is read into Proportional and never written.
  PropertyDef stretchFine;
  // Leaving get empty is what keeps this name out of written streams.
  stretchFine.name = "StretchFine";
  stretchFine.kind = K::Boolean;
  stretchFine.set = [](StreamObject& o, const PropertyValue& v) {
    // Both names set the same field, so if a stream holds both, the one read last wins.
    static_cast<Image&>(o).Proportional = std::get<bool>(v);
  };
  defs.push_back(std::move(stretchFine));
  return PropertyTable(std::move(defs));
}

}  // namespace

const PropertyTable& TPageImage::Properties() const {
  static const PropertyTable table = MakeImageTable();
  return table;
}

}  // namespace album
