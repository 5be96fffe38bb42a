#pragma once

#include <optional>
#include <string_view>

#include "transitions/Effect.h"

namespace transitions {

constexpr int kStyleCount = 171;  // styles 1 .. 171; 0 is "Custom"

// "Custom" for 0, the table name for 1 .. 171, empty for anything else.
std::string_view StyleName(int style);

// First match in the order "Custom", 1, 2, ... 171, ignoring letter case; nothing when unknown.
std::optional<int> StyleByName(std::string_view name);

// The procedure of style 1 .. 171; nullptr for 0, numbers out of range, or a style whose
// family is not built in yet.
EffectProc StyleProcedure(int style);

}  // namespace transitions
