/*
 * Holds the state of a text label as plain nested structs: font, text and, inside the text, the
 * effects with their shadow, gradient and texture parts. The nesting mirrors the dotted stored
 * names, and PageLabel.cpp reaches the fields through it. The initial values are those of a new
 * label and also serve as stream defaults, so they are part of the stored format.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "album/Identifiers.h"
#include "album/PageObjectModel.h"

namespace album {

// The numbers of these enumerations are matched by the identifier lists in PageLabel.cpp; change
// both together.
enum class TAlignment : int32_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum class TLabelQuality : int32_t { aqHigh = 0, aqNormal = 1, aqLow = 2, aqNone = 3 };
enum class TLabelEffect : int32_t { leOnlyALine = 0, leUntilNextLabel = 1 };
// The label's own background modes (not those of the picture control).
enum class TTextBackGroundMode : int32_t { bmTiled = 0, bmStretched = 1, bmCenter = 2, bmNormal = 3 };
enum class TGradualStyle : int32_t {
  gsLeftToRight = 0,
  gsRightToLeft = 1,
  gsTopToBottom = 2,
  gsBottomToTop = 3,
  gsCenterToLR = 4,
  gsCenterToTB = 5,
};
enum class TTextureMode : int32_t { tmTiled = 0, tmStretched = 1, tmCenter = 2, tmNormal = 3 };

// Font.Style bits.
inline constexpr int32_t kFsBold = 1, kFsItalic = 2, kFsUnderline = 4, kFsStrikeOut = 8;

struct TLabelFont {
  int32_t Charset = 1;  // DEFAULT_CHARSET
  int32_t Color = kClWindowText;
  // By the Windows font convention a negative height measures the characters, without the internal
  // leading.
  int32_t Height = -11;
  std::string Name = "MS Sans Serif";
  // Bold italic is 1 + 2 = 3.
  int32_t Style = 0;  // kFs* bits
};

struct TShadowEffect {
  bool Enabled = false;
  int32_t Blur = 80;
  int32_t Alpha = 70;
  // A dark grey, with the three parts equal.
  int32_t Color = RgbColour(68, 68, 68);
  int32_t OffsetX = 2;
  int32_t OffsetY = 2;
};

struct TGradualEffect {
  bool Enabled = false;
  TGradualStyle Style = TGradualStyle::gsLeftToRight;
  int32_t StartColor = kClWhite;
  int32_t EndColor = kClBlack;
};

struct TTextureEffect {
  bool Enabled = false;
  TTextureMode Mode = TTextureMode::tmTiled;
  // The type is qualified because the member has the same name and hides it inside the struct.
  album::Picture Picture;  // "Picture.Data"
};

struct TFontEffect {
  TShadowEffect Shadow;
  TGradualEffect Gradual;
  TTextureEffect Texture;
  int32_t Alpha = 100;
  int32_t Blur = 0;
  int32_t Angle = 0;
  int32_t Noise = 0;
  int32_t Spray = 0;
  bool Outline = false;
  bool HorzMirror = false;
  bool VertMirror = false;
};

struct TLabelText {
  std::vector<std::string> Lines;  // "Text.Lines.Strings", code page 936
  TAlignment Alignment = TAlignment::taLeftJustify;
  bool WordWrap = false;
  int32_t RowPitch = 20;
  bool Transparent = false;
  TLabelQuality Quality = TLabelQuality::aqNormal;
  // A new label does not start with the enumeration's zero value here, nor for Quality and
  // BackGroundMode.
  TLabelEffect LabelEffect = TLabelEffect::leUntilNextLabel;
  int32_t BackColor = kClWhite;
  album::Picture BackGround;  // "Text.BackGround.Data"
  TTextBackGroundMode BackGroundMode = TTextBackGroundMode::bmCenter;
  TFontEffect FontEffect;
};

// The stored state of an anti-aliased text label page object. Data only.
class TPageLabel : public PageObjectModel {
 public:
  // MakeLabelTable takes its size defaults from here, so changing these numbers changes how stored
  // labels without a size are read.
  TPageLabel() : PageObjectModel(46, 12) {}

  bool AutoSize = true;
  int32_t Border = 0;
  TLabelFont Font;
  TLabelText Text;

  std::string_view ClassName() const override { return "TPageLabel"; }
  const PropertyTable& Properties() const override;
};

}  // namespace album
