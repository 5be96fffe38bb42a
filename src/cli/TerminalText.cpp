/*
 * Rewrites text for a terminal from front to back. A decoder measures the UTF-8 sequence at the
 * front, and the loop copies it, escapes it, or escapes one byte when no sequence starts there.
 * Each pass removes what it handled, so the loop ends.
 */
#include "cli/TerminalText.h"

#include <cstdint>
#include <cstdio>

namespace cli {

namespace {

std::string Escape(const char* form, uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, form, static_cast<unsigned>(value));
  return text;
}

// The length of the well-formed UTF-8 sequence that starts `text` and its code point, or 0 for a
// byte that starts none (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
size_t Utf8Sequence(std::string_view text, uint32_t& codePoint) {
  // The cast keeps bytes from 0x80 up positive where char is signed. `text` must not be empty, as
  // its first byte is read unchecked.
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  uint32_t least = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, least = 0x80, codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, least = 0x800, codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, least = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C2 9B gives 0x02, then 0x02 << 6 | 0x1B = 0x9B, a C1
    // control.
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string TerminalText(std::string_view text, bool keepLineEnds) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    uint32_t codePoint = 0;
    const size_t length = Utf8Sequence(text, codePoint);
    if (length == 0) {
      shown += Escape("\\x%02x", static_cast<uint8_t>(text[0]));
      // Only one byte is dropped, so a good sequence right after a bad byte is still read whole.
      text.remove_prefix(1);
      continue;
    }
    if (codePoint == '\n' && keepLineEnds)
      shown += '\n';
    else if (codePoint < 0x20 || codePoint == 0x7F)
      shown += Escape("\\x%02x", codePoint);
    else if (codePoint >= 0x80 && codePoint <= 0x9F)
      shown += Escape("\\u%04x", codePoint);
    else
      shown.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace cli
