#pragma once

#include <string>
#include <string_view>

namespace album {

// Album texts are 8-bit in code page 936 (GB2312/GBK). Streams may also hold UTF-16 or UTF-8
// texts, which are converted to code page 936 where a property holds 8-bit text. A character
// that code page 936 cannot hold becomes "?"; invalid input never fails.

std::string Cp936FromUtf8(std::string_view utf8);
std::string Cp936FromUtf16(std::u16string_view utf16);
// For display and for writing: invalid bytes become U+FFFD.
std::string Utf8FromCp936(std::string_view cp936);
std::u16string Utf16FromCp936(std::string_view cp936);

// True when every byte is below 128 (the text reads the same in every code page).
bool IsAscii(std::string_view text);

}  // namespace album
