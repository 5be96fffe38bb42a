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

// Text.FontEffect.*: the effects under one prefix.
void AddFontEffect(std::vector<PropertyDef>& defs) {
  const std::string p = "Text.FontEffect.";
  const TFontEffect d;
  auto add = [&](PropertyDef def) { defs.push_back(std::move(def)); };
  add(FieldProperty<M>(
      p + "Shadow.Enabled", K::Boolean, [](auto& m) -> auto& { return m.Text.FontEffect.Shadow.Enabled; },
      d.Shadow.Enabled));
  add(FieldProperty<M>(
      p + "Shadow.Blur", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Shadow.Blur; },
      d.Shadow.Blur));
  add(FieldProperty<M>(
      p + "Shadow.Alpha", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Shadow.Alpha; },
      d.Shadow.Alpha));
  add(FieldProperty<M>(
      p + "Shadow.Color", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Shadow.Color; },
      d.Shadow.Color, ColourIdents()));
  add(FieldProperty<M>(
      p + "Shadow.OffsetX", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Shadow.OffsetX; },
      d.Shadow.OffsetX));
  add(FieldProperty<M>(
      p + "Shadow.OffsetY", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Shadow.OffsetY; },
      d.Shadow.OffsetY));
  add(FieldProperty<M>(
      p + "Gradual.Enabled", K::Boolean, [](auto& m) -> auto& { return m.Text.FontEffect.Gradual.Enabled; },
      d.Gradual.Enabled));
  add(FieldProperty<M>(
      p + "Gradual.Style", K::Enum, [](auto& m) -> auto& { return m.Text.FontEffect.Gradual.Style; },
      Ordinal(d.Gradual.Style), kGradualStyles));
  add(FieldProperty<M>(
      p + "Gradual.StartColor", K::Integer,
      [](auto& m) -> auto& { return m.Text.FontEffect.Gradual.StartColor; }, d.Gradual.StartColor,
      ColourIdents()));
  add(FieldProperty<M>(
      p + "Gradual.EndColor", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Gradual.EndColor; },
      d.Gradual.EndColor, ColourIdents()));
  add(FieldProperty<M>(
      p + "Texture.Enabled", K::Boolean, [](auto& m) -> auto& { return m.Text.FontEffect.Texture.Enabled; },
      d.Texture.Enabled));
  add(FieldProperty<M>(
      p + "Texture.Mode", K::Enum, [](auto& m) -> auto& { return m.Text.FontEffect.Texture.Mode; },
      Ordinal(d.Texture.Mode), kTextureModes));
  add(FieldProperty<M>(
      p + "Texture.Picture.Data", K::Picture,
      [](auto& m) -> auto& { return m.Text.FontEffect.Texture.Picture; }, Picture()));
  add(FieldProperty<M>(
      p + "Alpha", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Alpha; }, d.Alpha));
  add(FieldProperty<M>(
      p + "Blur", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Blur; }, d.Blur));
  add(FieldProperty<M>(
      p + "Angle", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Angle; }, d.Angle));
  add(FieldProperty<M>(
      p + "Noise", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Noise; }, d.Noise));
  add(FieldProperty<M>(
      p + "Spray", K::Integer, [](auto& m) -> auto& { return m.Text.FontEffect.Spray; }, d.Spray));
  add(FieldProperty<M>(
      p + "Outline", K::Boolean, [](auto& m) -> auto& { return m.Text.FontEffect.Outline; }, d.Outline));
  add(FieldProperty<M>(
      p + "HorzMirror", K::Boolean, [](auto& m) -> auto& { return m.Text.FontEffect.HorzMirror; },
      d.HorzMirror));
  add(FieldProperty<M>(
      p + "VertMirror", K::Boolean, [](auto& m) -> auto& { return m.Text.FontEffect.VertMirror; },
      d.VertMirror));
}

PropertyTable MakeTable() {
  const M d;
  std::vector<PropertyDef> defs = {
      FieldProperty<M>(
          "Left", K::Integer, [](auto& m) -> auto& { return m.Left; }, std::nullopt),
      FieldProperty<M>(
          "Top", K::Integer, [](auto& m) -> auto& { return m.Top; }, std::nullopt),
      FieldProperty<M>(
          "Width", K::Integer, [](auto& m) -> auto& { return m.Width; }, d.Width),
      FieldProperty<M>(
          "Height", K::Integer, [](auto& m) -> auto& { return m.Height; }, d.Height),
      FieldProperty<M>(
          "Tag", K::Integer, [](auto& m) -> auto& { return m.Tag; }, 0),
      FieldProperty<M>(
          "Hint", K::Text, [](auto& m) -> auto& { return m.Hint; }, std::string(), {}, TextForm::Wide),
      FieldProperty<M>(
          "Visible", K::Boolean, [](auto& m) -> auto& { return m.Visible; }, true),
      FieldProperty<M>(
          "AutoSize", K::Boolean, [](auto& m) -> auto& { return m.AutoSize; }, d.AutoSize),
      FieldProperty<M>(
          "Border", K::Integer, [](auto& m) -> auto& { return m.Border; }, d.Border),
      FieldProperty<M>(
          "Font.Charset", K::Integer, [](auto& m) -> auto& { return m.Font.Charset; }, d.Font.Charset,
          CharsetIdents()),
      FieldProperty<M>(
          "Font.Color", K::Integer, [](auto& m) -> auto& { return m.Font.Color; }, d.Font.Color,
          ColourIdents()),
      FieldProperty<M>(
          "Font.Height", K::Integer, [](auto& m) -> auto& { return m.Font.Height; }, d.Font.Height),
      FieldProperty<M>(
          "Font.Name", K::Text, [](auto& m) -> auto& { return m.Font.Name; }, d.Font.Name),
      FieldProperty<M>(
          "Font.Style", K::Set, [](auto& m) -> auto& { return m.Font.Style; }, d.Font.Style, kFontStyles),
      FieldProperty<M>(
          "Text.Lines.Strings", K::Lines, [](auto& m) -> auto& { return m.Text.Lines; },
          std::vector<std::string>()),
      FieldProperty<M>(
          "Text.Alignment", K::Enum, [](auto& m) -> auto& { return m.Text.Alignment; },
          Ordinal(d.Text.Alignment), kAlignments),
      FieldProperty<M>(
          "Text.WordWrap", K::Boolean, [](auto& m) -> auto& { return m.Text.WordWrap; }, d.Text.WordWrap),
      FieldProperty<M>(
          "Text.RowPitch", K::Integer, [](auto& m) -> auto& { return m.Text.RowPitch; }, d.Text.RowPitch),
      FieldProperty<M>(
          "Text.Transparent", K::Boolean, [](auto& m) -> auto& { return m.Text.Transparent; },
          d.Text.Transparent),
      FieldProperty<M>(
          "Text.Quality", K::Enum, [](auto& m) -> auto& { return m.Text.Quality; }, Ordinal(d.Text.Quality),
          kQualities),
      FieldProperty<M>(
          "Text.LabelEffect", K::Enum, [](auto& m) -> auto& { return m.Text.LabelEffect; },
          Ordinal(d.Text.LabelEffect), kLabelEffects),
      FieldProperty<M>(
          "Text.BackColor", K::Integer, [](auto& m) -> auto& { return m.Text.BackColor; }, d.Text.BackColor,
          ColourIdents()),
      FieldProperty<M>(
          "Text.BackGround.Data", K::Picture, [](auto& m) -> auto& { return m.Text.BackGround; }, Picture()),
      FieldProperty<M>(
          "Text.BackGroundMode", K::Enum, [](auto& m) -> auto& { return m.Text.BackGroundMode; },
          Ordinal(d.Text.BackGroundMode), kBackGroundModes),
  };
  AddFontEffect(defs);
  defs.push_back(FieldProperty<M>(
      "URL", K::Text, [](auto& m) -> auto& { return m.URL; }, std::string()));
  return PropertyTable(std::move(defs));
}

}  // namespace

const PropertyTable& TPageLabel::Properties() const {
  static const PropertyTable table = MakeTable();
  return table;
}

}  // namespace album
