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

// The procedure of style 1 .. 171 (every one has its own); nullptr for 0 and numbers out of range.
EffectProc StyleProcedure(int style);

}  // namespace transitions
