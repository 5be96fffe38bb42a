#pragma once

#include <string_view>

namespace album {

// True when every character is one of "0" to "9"; an empty text is true.
bool IsAllDigits(std::string_view text);

}  // namespace album
