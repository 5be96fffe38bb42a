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
std::span<const StyleProc> EllipticInEffects();        // 85
std::span<const StyleProc> CrissCrossEffects();        // 86-99
std::span<const StyleProc> ShredCombinationEffects();  // 100-109
std::span<const StyleProc> SpeckleEffects();           // 123-126
std::span<const StyleProc> RandomSquareEffects();      // 127
std::span<const StyleProc> PushEffects();              // 128, 129, 132, 133
std::span<const StyleProc> PushSqueezeEffects();       // 130, 131, 134, 135

}  // namespace transitions
