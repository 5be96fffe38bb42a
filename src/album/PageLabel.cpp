/*
 * Builds the table through which a stored text label is read and written. Its names are dotted
 * paths into nested structs, and each is tied to its field by a chain of member pointers. Stream
 * defaults are mostly taken from a freshly constructed label, so the initial values in the header
 * also decide which properties are left out when writing. The order is control properties, the
 * label's own, the font effects, then the link, and the finished table is shared by all labels.
 */
#include "album/PageLabel.h"

namespace album {
namespace {

// For a Set these numbers are bit positions, not masks: fsUnderline is 2 and so stands for 1 << 2
// = 4, which is kFsUnderline. Bold with underline is held as 1 + 4 = 5.
constexpr Ident kFontStyles[] = {{"fsBold", 0}, {"fsItalic", 1}, {"fsUnderline", 2}, {"fsStrikeOut", 3}};
// The numbers here and in the enum lists below must match the enumerations in the header, because
// stored numbers are cast to them without a check. Note that right comes before centre.
constexpr Ident kAlignments[] = {{"taLeftJustify", 0}, {"taRightJustify", 1}, {"taCenter", 2}};
constexpr Ident kQualities[] = {{"aqHigh", 0}, {"aqNormal", 1}, {"aqLow", 2}, {"aqNone", 3}};
constexpr Ident kLabelEffects[] = {{"leOnlyALine", 0}, {"leUntilNextLabel", 1}};
// Same prefix as the picture control's modes but other numbers: bmTiled is 0 here and 1 there, so
// the two lists cannot be swapped.
constexpr Ident kBackGroundModes[] = {{"bmTiled", 0}, {"bmStretched", 1}, {"bmCenter", 2}, {"bmNormal", 3}};
constexpr Ident kGradualStyles[] = {{"gsLeftToRight", 0}, {"gsRightToLeft", 1}, {"gsTopToBottom", 2},
                                    {"gsBottomToTop", 3}, {"gsCenterToLR", 4},  {"gsCenterToTB", 5}};
constexpr Ident kTextureModes[] = {{"tmTiled", 0}, {"tmStretched", 1}, {"tmCenter", 2}, {"tmNormal", 3}};

using Label = TPageLabel;
using K = PropertyKind;

// A scoped enumeration does not convert to PropertyValue, and the getters return enumerations as
// int32_t. Defaults go through here so that both sides hold the same alternative and can compare
// equal.
int32_t Ordinal(auto value) {
  return static_cast<int32_t>(value);
}

// Fields of m.Text.FontEffect and of its three parts.
template <class Member>
auto InEffect(Member member) {
  // Field applies the pointers from left to right, so &TFontEffect::Alpha gives
  // m.Text.FontEffect.Alpha.
  return Field(&Label::Text, &TLabelText::FontEffect, member);
}
template <class Member>
auto InShadow(Member member) {
  // One step deeper: &TShadowEffect::Blur gives m.Text.FontEffect.Shadow.Blur, the same path as
  // the stored name.
  return Field(&Label::Text, &TLabelText::FontEffect, &TFontEffect::Shadow, member);
}
template <class Member>
auto InGradual(Member member) {
  return Field(&Label::Text, &TLabelText::FontEffect, &TFontEffect::Gradual, member);
}
template <class Member>
auto InTexture(Member member) {
  return Field(&Label::Text, &TLabelText::FontEffect, &TFontEffect::Texture, member);
}

// Text.FontEffect.*: the effects under one prefix.
void AddFontEffect(std::vector<PropertyDef>& defs) {
  const std::string p = "Text.FontEffect.";
  // The defaults come from a new effect. Changing an initial value in the header therefore also
  // changes what an omitted property means in streams already written.
  const TFontEffect d;
  // Takes the definition by value so that it can be moved into the list. The order of the calls is
  // the order of writing.
  auto add = [&](PropertyDef def) { defs.push_back(std::move(def)); };
  add(FieldProperty<Label>(p + "Shadow.Enabled", K::Boolean, InShadow(&TShadowEffect::Enabled),
                           d.Shadow.Enabled));
  add(FieldProperty<Label>(p + "Shadow.Blur", K::Integer, InShadow(&TShadowEffect::Blur), d.Shadow.Blur));
  add(FieldProperty<Label>(p + "Shadow.Alpha", K::Integer, InShadow(&TShadowEffect::Alpha), d.Shadow.Alpha));
  // The colour names are optional for an Integer property: a colour may be stored as a name or as
  // a plain number.
  add(FieldProperty<Label>(p + "Shadow.Color", K::Integer, InShadow(&TShadowEffect::Color), d.Shadow.Color,
                           ColourIdents()));
  add(FieldProperty<Label>(p + "Shadow.OffsetX", K::Integer, InShadow(&TShadowEffect::OffsetX),
                           d.Shadow.OffsetX));
  add(FieldProperty<Label>(p + "Shadow.OffsetY", K::Integer, InShadow(&TShadowEffect::OffsetY),
                           d.Shadow.OffsetY));
  add(FieldProperty<Label>(p + "Gradual.Enabled", K::Boolean, InGradual(&TGradualEffect::Enabled),
                           d.Gradual.Enabled));
  // An Enum property is stored by identifier, so the list passed here has to cover each value the
  // field can take.
  add(FieldProperty<Label>(p + "Gradual.Style", K::Enum, InGradual(&TGradualEffect::Style),
                           Ordinal(d.Gradual.Style), kGradualStyles));
  add(FieldProperty<Label>(p + "Gradual.StartColor", K::Integer, InGradual(&TGradualEffect::StartColor),
                           d.Gradual.StartColor, ColourIdents()));
  add(FieldProperty<Label>(p + "Gradual.EndColor", K::Integer, InGradual(&TGradualEffect::EndColor),
                           d.Gradual.EndColor, ColourIdents()));
  add(FieldProperty<Label>(p + "Texture.Enabled", K::Boolean, InTexture(&TTextureEffect::Enabled),
                           d.Texture.Enabled));
  add(FieldProperty<Label>(p + "Texture.Mode", K::Enum, InTexture(&TTextureEffect::Mode),
                           Ordinal(d.Texture.Mode), kTextureModes));
  // The default is an empty picture, and two empty pictures count as the same, so a label without
  // a texture picture writes nothing here.
  add(FieldProperty<Label>(p + "Texture.Picture.Data", K::Picture, InTexture(&TTextureEffect::Picture),
                           Picture()));
  // These belong to the effect as a whole and differ from the shadow's fields of the same name:
  // Alpha starts at 100 here and at 70 in the shadow, Blur at 0 and at 80.
  add(FieldProperty<Label>(p + "Alpha", K::Integer, InEffect(&TFontEffect::Alpha), d.Alpha));
  add(FieldProperty<Label>(p + "Blur", K::Integer, InEffect(&TFontEffect::Blur), d.Blur));
  add(FieldProperty<Label>(p + "Angle", K::Integer, InEffect(&TFontEffect::Angle), d.Angle));
  add(FieldProperty<Label>(p + "Noise", K::Integer, InEffect(&TFontEffect::Noise), d.Noise));
  add(FieldProperty<Label>(p + "Spray", K::Integer, InEffect(&TFontEffect::Spray), d.Spray));
  add(FieldProperty<Label>(p + "Outline", K::Boolean, InEffect(&TFontEffect::Outline), d.Outline));
  add(FieldProperty<Label>(p + "HorzMirror", K::Boolean, InEffect(&TFontEffect::HorzMirror), d.HorzMirror));
  add(FieldProperty<Label>(p + "VertMirror", K::Boolean, InEffect(&TFontEffect::VertMirror), d.VertMirror));
}

PropertyTable MakeLabelTable() {
  // Serves only as the source of defaults; the definitions copy what they need from it.
  const Label d;
  // Unlike a picture, a label has size defaults: one that is still 46 by 12 is written without
  // Width and Height, and reading it back gives the constructor's size again.
  auto defs = ControlProperties(d.Width, d.Height);
  defs.insert(
      defs.end(),
      {
          FieldProperty<Label>("AutoSize", K::Boolean, Field(&Label::AutoSize), d.AutoSize),
          FieldProperty<Label>("Border", K::Integer, Field(&Label::Border), d.Border),
          FieldProperty<Label>("Font.Charset", K::Integer, Field(&Label::Font, &TLabelFont::Charset),
                               d.Font.Charset, CharsetIdents()),
          FieldProperty<Label>("Font.Color", K::Integer, Field(&Label::Font, &TLabelFont::Color),
                               d.Font.Color, ColourIdents()),
          FieldProperty<Label>("Font.Height", K::Integer, Field(&Label::Font, &TLabelFont::Height),
                               d.Font.Height),
          FieldProperty<Label>("Font.Name", K::Text, Field(&Label::Font, &TLabelFont::Name), d.Font.Name),
          FieldProperty<Label>("Font.Style", K::Set, Field(&Label::Font, &TLabelFont::Style), d.Font.Style,
                               kFontStyles),
          FieldProperty<Label>("Text.Lines.Strings", K::Lines, Field(&Label::Text, &TLabelText::Lines),
                               std::vector<std::string>()),
          FieldProperty<Label>("Text.Alignment", K::Enum, Field(&Label::Text, &TLabelText::Alignment),
                               Ordinal(d.Text.Alignment), kAlignments),
          FieldProperty<Label>("Text.WordWrap", K::Boolean, Field(&Label::Text, &TLabelText::WordWrap),
                               d.Text.WordWrap),
          FieldProperty<Label>("Text.RowPitch", K::Integer, Field(&Label::Text, &TLabelText::RowPitch),
                               d.Text.RowPitch),
          FieldProperty<Label>("Text.Transparent", K::Boolean, Field(&Label::Text, &TLabelText::Transparent),
                               d.Text.Transparent),
          FieldProperty<Label>("Text.Quality", K::Enum, Field(&Label::Text, &TLabelText::Quality),
                               Ordinal(d.Text.Quality), kQualities),
          FieldProperty<Label>("Text.LabelEffect", K::Enum, Field(&Label::Text, &TLabelText::LabelEffect),
                               Ordinal(d.Text.LabelEffect), kLabelEffects),
          FieldProperty<Label>("Text.BackColor", K::Integer, Field(&Label::Text, &TLabelText::BackColor),
                               d.Text.BackColor, ColourIdents()),
          FieldProperty<Label>("Text.BackGround.Data", K::Picture,
                               Field(&Label::Text, &TLabelText::BackGround), Picture()),
          FieldProperty<Label>("Text.BackGroundMode", K::Enum,
                               Field(&Label::Text, &TLabelText::BackGroundMode),
                               Ordinal(d.Text.BackGroundMode), kBackGroundModes),
      });
  // Must stay between the Text properties and the link to keep the order of writing.
  AddFontEffect(defs);
  defs.push_back(UrlProperty());
  return PropertyTable(std::move(defs));
}

}  // namespace

const PropertyTable& TPageLabel::Properties() const {
  // Built on the first call and kept until the program ends, so pointers returned by Find stay
  // valid.
  static const PropertyTable table = MakeLabelTable();
  return table;
}

}  // namespace album
