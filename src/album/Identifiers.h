#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace album {

// A named value: an enumeration member, a set element, a standard colour or a font charset.
struct Ident {
  std::string_view name;
  int32_t value;
};

// The value named `name` (without regard to ASCII case), or nothing.
std::optional<int32_t> FindIdentValue(std::span<const Ident> table, std::string_view name);
// The first name with `value`, or nothing.
std::optional<std::string_view> FindIdentName(std::span<const Ident> table, int32_t value);

// Colours are 32-bit values 0x00BBGGRR, or 0xFF0000nn for the system colour nn.
// Standard colours (clBlack, clWhite, clActiveBorder, ...), font charsets (ANSI_CHARSET,
// DEFAULT_CHARSET, GB2312_CHARSET, ...) and cursors (crDefault 0, crHandPoint -21, ...).
std::span<const Ident> ColourIdents();
std::span<const Ident> CharsetIdents();
std::span<const Ident> CursorIdents();

inline constexpr int32_t kClBlack = 0x000000;
inline constexpr int32_t kClWhite = 0xFFFFFF;
inline constexpr int32_t kClWindowText = -16777208;
inline constexpr int32_t kClActiveBorder = -16777206;

// A colour from its red, green and blue parts.
constexpr int32_t RgbColour(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<int32_t>(red | (green << 8) | (blue << 16));
}

}  // namespace album
