#pragma once

#include <span>

#include "transitions/Effect.h"

namespace transitions {

// Each effect family (one file each) lists the styles it draws. The style table gathers them.
std::span<const StyleProc> EdgeEffects();      // 1-8, 18-25, 35-50
std::span<const StyleProc> MiddleEffects();    // 9-13, 26-30, 51-54
std::span<const StyleProc> UnrollEffects();    // 14, 15, 31, 32
std::span<const StyleProc> BuildUpEffects();   // 16, 17, 33, 34
std::span<const StyleProc> QuarterEffects();   // 55-57

}  // namespace transitions
