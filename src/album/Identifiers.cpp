/*
 * Holds fixed tables of names and numbers for colours, font charsets and cursors, and translates
 * in either direction by walking a table from its start. The lookups take the table as an
 * argument, so they also serve other tables, such as the one a stream property carries. Table
 * order matters only where two entries match, since the first one wins.
 */
#include "album/Identifiers.h"

#include <array>

#include "album/AsciiCase.h"

namespace album {
namespace {

// Built as unsigned because 0xFF000000 does not fit a positive int32_t; the result is negative.
// System(8) is 0xFF000008, or -16777208, the value of kClWindowText.
constexpr int32_t System(int index) {
  return static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(index));
}

// Red is the lowest byte, so clRed is 0x0000FF and clBlue is 0xFF0000. System number 25 has no
// entry, so FindIdentName finds no name for that colour.
constexpr Ident kColours[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", System(0)},
    {"clBackground", System(1)},
    {"clActiveCaption", System(2)},
    {"clInactiveCaption", System(3)},
    {"clMenu", System(4)},
    {"clWindow", System(5)},
    {"clWindowFrame", System(6)},
    {"clMenuText", System(7)},
    {"clWindowText", System(8)},
    {"clCaptionText", System(9)},
    {"clActiveBorder", System(10)},
    {"clInactiveBorder", System(11)},
    {"clAppWorkSpace", System(12)},
    {"clHighlight", System(13)},
    {"clHighlightText", System(14)},
    {"clBtnFace", System(15)},
    {"clBtnShadow", System(16)},
    {"clGrayText", System(17)},
    {"clBtnText", System(18)},
    {"clInactiveCaptionText", System(19)},
    {"clBtnHighlight", System(20)},
    {"cl3DDkShadow", System(21)},
    {"cl3DLight", System(22)},
    {"clInfoText", System(23)},
    {"clInfoBk", System(24)},
    {"clHotLight", System(26)},
    {"clGradientActiveCaption", System(27)},
    {"clGradientInactiveCaption", System(28)},
    {"clMenuHighlight", System(29)},
    {"clMenuBar", System(30)},
};

constexpr Ident kCharsets[] = {
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};

// crSizeAll and crSize are both -22, so their order matters: either name reads as -22, but
// FindIdentName(-22) gives crSizeAll.
constexpr Ident kCursors[] = {
    {"crDefault", 0},     {"crNone", -1},     {"crArrow", -2},    {"crCross", -3},     {"crIBeam", -4},
    {"crSizeNESW", -6},   {"crSizeNS", -7},   {"crSizeNWSE", -8}, {"crSizeWE", -9},    {"crUpArrow", -10},
    {"crHourGlass", -11}, {"crDrag", -12},    {"crNoDrop", -13},  {"crHSplit", -14},   {"crVSplit", -15},
    {"crMultiDrag", -16}, {"crSQLWait", -17}, {"crNo", -18},      {"crAppStart", -19}, {"crHelp", -20},
    {"crHandPoint", -21}, {"crSizeAll", -22}, {"crSize", -22},
};

}  // namespace

std::optional<int32_t> FindIdentValue(std::span<const Ident> table, std::string_view name) {
  for (const Ident& ident : table) {
    if (EqualsIgnoreCase(ident.name, name)) return ident.value;
  }
  return std::nullopt;
}

// The returned view points at the characters the entry refers to and is valid as long as they are;
// for the tables above these are string literals.
std::optional<std::string_view> FindIdentName(std::span<const Ident> table, int32_t value) {
  for (const Ident& ident : table) {
    if (ident.value == value) return ident.name;
  }
  return std::nullopt;
}

std::span<const Ident> ColourIdents() {
  return kColours;
}
std::span<const Ident> CharsetIdents() {
  return kCharsets;
}
std::span<const Ident> CursorIdents() {
  return kCursors;
}

}  // namespace album
