#include "album/PageLabel.h"

namespace album {
namespace {

constexpr Ident kFontStyles[] = {{"fsBold", 0}, {"fsItalic", 1}, {"fsUnderline", 2}, {"fsStrikeOut", 3}};
constexpr Ident kAlignments[] = {{"taLeftJustify", 0}, {"taRightJustify", 1}, {"taCenter", 2}};
constexpr Ident kQualities[] = {{"aqHigh", 0}, {"aqNormal", 1}, {"aqLow", 2}, {"aqNone", 3}};
constexpr Ident kLabelEffects[] = {{"leOnlyALine", 0}, {"leUntilNextLabel", 1}};
constexpr Ident kBackGroundModes[] = {{"bmTiled", 0}, {"bmStretched", 1}, {"bmCenter", 2}, {"bmNormal", 3}};
constexpr Ident kGradualStyles[] = {{"gsLeftToRight", 0}, {"gsRightToLeft", 1}, {"gsTopToBottom", 2},
                                    {"gsBottomToTop", 3}, {"gsCenterToLR", 4},  {"gsCenterToTB", 5}};
constexpr Ident kTextureModes[] = {{"tmTiled", 0}, {"tmStretched", 1}, {"tmCenter", 2}, {"tmNormal", 3}};

using M = TPageLabel;
using K = PropertyKind;

int32_t Ordinal(auto value) {
  return static_cast<int32_t>(value);
}

// Fields of m.Text.FontEffect and of its three parts.
template <class Member>
auto InEffect(Member member) {
  return Field(&M::Text, &TLabelText::FontEffect, member);
}
template <class Member>
auto InShadow(Member member) {
  return Field(&M::Text, &TLabelText::FontEffect, &TFontEffect::Shadow, member);
}
template <class Member>
auto InGradual(Member member) {
  return Field(&M::Text, &TLabelText::FontEffect, &TFontEffect::Gradual, member);
}
template <class Member>
auto InTexture(Member member) {
  return Field(&M::Text, &TLabelText::FontEffect, &TFontEffect::Texture, member);
}

// Text.FontEffect.*: the effects under one prefix.
void AddFontEffect(std::vector<PropertyDef>& defs) {
  const std::string p = "Text.FontEffect.";
  const TFontEffect d;
  auto add = [&](PropertyDef def) { defs.push_back(std::move(def)); };
  add(FieldProperty<M>(p + "Shadow.Enabled", K::Boolean, InShadow(&TShadowEffect::Enabled),
                       d.Shadow.Enabled));
  add(FieldProperty<M>(p + "Shadow.Blur", K::Integer, InShadow(&TShadowEffect::Blur), d.Shadow.Blur));
  add(FieldProperty<M>(p + "Shadow.Alpha", K::Integer, InShadow(&TShadowEffect::Alpha), d.Shadow.Alpha));
  add(FieldProperty<M>(p + "Shadow.Color", K::Integer, InShadow(&TShadowEffect::Color), d.Shadow.Color,
                       ColourIdents()));
  add(FieldProperty<M>(p + "Shadow.OffsetX", K::Integer, InShadow(&TShadowEffect::OffsetX),
                       d.Shadow.OffsetX));
  add(FieldProperty<M>(p + "Shadow.OffsetY", K::Integer, InShadow(&TShadowEffect::OffsetY),
                       d.Shadow.OffsetY));
  add(FieldProperty<M>(p + "Gradual.Enabled", K::Boolean, InGradual(&TGradualEffect::Enabled),
                       d.Gradual.Enabled));
  add(FieldProperty<M>(p + "Gradual.Style", K::Enum, InGradual(&TGradualEffect::Style),
                       Ordinal(d.Gradual.Style), kGradualStyles));
  add(FieldProperty<M>(p + "Gradual.StartColor", K::Integer, InGradual(&TGradualEffect::StartColor),
                       d.Gradual.StartColor, ColourIdents()));
  add(FieldProperty<M>(p + "Gradual.EndColor", K::Integer, InGradual(&TGradualEffect::EndColor),
                       d.Gradual.EndColor, ColourIdents()));
  add(FieldProperty<M>(p + "Texture.Enabled", K::Boolean, InTexture(&TTextureEffect::Enabled),
                       d.Texture.Enabled));
  add(FieldProperty<M>(p + "Texture.Mode", K::Enum, InTexture(&TTextureEffect::Mode), Ordinal(d.Texture.Mode),
                       kTextureModes));
  add(FieldProperty<M>(p + "Texture.Picture.Data", K::Picture, InTexture(&TTextureEffect::Picture),
                       Picture()));
  add(FieldProperty<M>(p + "Alpha", K::Integer, InEffect(&TFontEffect::Alpha), d.Alpha));
  add(FieldProperty<M>(p + "Blur", K::Integer, InEffect(&TFontEffect::Blur), d.Blur));
  add(FieldProperty<M>(p + "Angle", K::Integer, InEffect(&TFontEffect::Angle), d.Angle));
  add(FieldProperty<M>(p + "Noise", K::Integer, InEffect(&TFontEffect::Noise), d.Noise));
  add(FieldProperty<M>(p + "Spray", K::Integer, InEffect(&TFontEffect::Spray), d.Spray));
  add(FieldProperty<M>(p + "Outline", K::Boolean, InEffect(&TFontEffect::Outline), d.Outline));
  add(FieldProperty<M>(p + "HorzMirror", K::Boolean, InEffect(&TFontEffect::HorzMirror), d.HorzMirror));
  add(FieldProperty<M>(p + "VertMirror", K::Boolean, InEffect(&TFontEffect::VertMirror), d.VertMirror));
}

PropertyTable MakeTable() {
  const M d;
  auto defs = ControlProperties(d.Width, d.Height);
  defs.insert(
      defs.end(),
      {
          FieldProperty<M>("AutoSize", K::Boolean, Field(&M::AutoSize), d.AutoSize),
          FieldProperty<M>("Border", K::Integer, Field(&M::Border), d.Border),
          FieldProperty<M>("Font.Charset", K::Integer, Field(&M::Font, &TLabelFont::Charset), d.Font.Charset,
                           CharsetIdents()),
          FieldProperty<M>("Font.Color", K::Integer, Field(&M::Font, &TLabelFont::Color), d.Font.Color,
                           ColourIdents()),
          FieldProperty<M>("Font.Height", K::Integer, Field(&M::Font, &TLabelFont::Height), d.Font.Height),
          FieldProperty<M>("Font.Name", K::Text, Field(&M::Font, &TLabelFont::Name), d.Font.Name),
          FieldProperty<M>("Font.Style", K::Set, Field(&M::Font, &TLabelFont::Style), d.Font.Style,
                           kFontStyles),
          FieldProperty<M>("Text.Lines.Strings", K::Lines, Field(&M::Text, &TLabelText::Lines),
                           std::vector<std::string>()),
          FieldProperty<M>("Text.Alignment", K::Enum, Field(&M::Text, &TLabelText::Alignment),
                           Ordinal(d.Text.Alignment), kAlignments),
          FieldProperty<M>("Text.WordWrap", K::Boolean, Field(&M::Text, &TLabelText::WordWrap),
                           d.Text.WordWrap),
          FieldProperty<M>("Text.RowPitch", K::Integer, Field(&M::Text, &TLabelText::RowPitch),
                           d.Text.RowPitch),
          FieldProperty<M>("Text.Transparent", K::Boolean, Field(&M::Text, &TLabelText::Transparent),
                           d.Text.Transparent),
          FieldProperty<M>("Text.Quality", K::Enum, Field(&M::Text, &TLabelText::Quality),
                           Ordinal(d.Text.Quality), kQualities),
          FieldProperty<M>("Text.LabelEffect", K::Enum, Field(&M::Text, &TLabelText::LabelEffect),
                           Ordinal(d.Text.LabelEffect), kLabelEffects),
          FieldProperty<M>("Text.BackColor", K::Integer, Field(&M::Text, &TLabelText::BackColor),
                           d.Text.BackColor, ColourIdents()),
          FieldProperty<M>("Text.BackGround.Data", K::Picture, Field(&M::Text, &TLabelText::BackGround),
                           Picture()),
          FieldProperty<M>("Text.BackGroundMode", K::Enum, Field(&M::Text, &TLabelText::BackGroundMode),
                           Ordinal(d.Text.BackGroundMode), kBackGroundModes),
      });
  AddFontEffect(defs);
  defs.push_back(UrlProperty());
  return PropertyTable(std::move(defs));
}

}  // namespace

const PropertyTable& TPageLabel::Properties() const {
  static const PropertyTable table = MakeTable();
  return table;
}

}  // namespace album
