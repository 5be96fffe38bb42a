#pragma once

#include <set>
#include <string>
#include <string_view>

namespace album {

// Names in albums (type names, property names, enumeration identifiers, object names) compare
// without regard to ASCII case; bytes above 127 compare exactly.

char ToLowerAscii(char c);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Ordering for sets and maps keyed by such names.
struct AsciiCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// Object names already taken (by the window's own parts and the objects on show).
using NameSet = std::set<std::string, AsciiCaseLess>;

}  // namespace album
