/*
 * Declares the accessors through which the effect families hand their style numbers and frame
 * procedures to the style table. A span owns nothing, so a family has to return an array that
 * lives as long as the program, such as a constexpr table at namespace scope. The number stored in
 * a StyleProc, not its position in the span, identifies the style.
 */
#pragma once

#include <span>

#include "transitions/Effect.h"

namespace transitions {

// Each effect family (one file each) lists the styles it draws. The style table gathers them.
std::span<const StyleProc> EdgeEffects();      // 1-8, 18-25, 35-50
// Families interleave in the numbering, so a style number cannot serve as an index into a span: in
// the edge table style 18 comes right after style 8, at index 8.
std::span<const StyleProc> MiddleEffects();    // 9-13, 26-30, 51-54
std::span<const StyleProc> UnrollEffects();    // 14, 15, 31, 32
std::span<const StyleProc> BuildUpEffects();   // 16, 17, 33, 34
std::span<const StyleProc> QuarterEffects();   // 55-57
std::span<const StyleProc> CurvedRevealEffects();  // 58, 59, 69, 70, 80-84
std::span<const StyleProc> BarsEffects();          // 60-64, 71-75
std::span<const StyleProc> ShredEffects();         // 65-68, 76-79
std::span<const StyleProc> EllipticInEffects();        // 85
std::span<const StyleProc> CrissCrossEffects();        // 86-99
std::span<const StyleProc> ShredCombinationEffects();  // 100-109
std::span<const StyleProc> DiagonalEffects();      // 110-117
// Works from progress alone and ignores px and py, since the blend covers the whole frame at once.
std::span<const StyleProc> FadeEffect();           // 118
std::span<const StyleProc> PivotEffects();         // 119-122
std::span<const StyleProc> SpeckleEffects();           // 123-126
std::span<const StyleProc> RandomSquareEffects();      // 127
std::span<const StyleProc> PushEffects();              // 128, 129, 132, 133
std::span<const StyleProc> PushSqueezeEffects();       // 130, 131, 134, 135
std::span<const StyleProc> BlindEffects();                   // 136-142
std::span<const StyleProc> SweepEffects();                   // 143, 144
std::span<const StyleProc> AppearingRectangleEffects();      // 145-148
std::span<const StyleProc> TurningShapeEffects();            // 149-151
std::span<const StyleProc> CircularShredEffects();           // 152
std::span<const StyleProc> VRevealEffects();                 // 153-156
std::span<const StyleProc> BowTieEffects();                  // 157, 158
std::span<const StyleProc> DiagonalCrossEffects();           // 159, 160
std::span<const StyleProc> AnticlockwiseStarburstEffects();  // 161
std::span<const StyleProc> ZigzagEffects();                  // 162, 163
// The diamonds' radius follows progress: with a grid step of 40 it is 20 at progress 25 and 40 at
// progress 50.
std::span<const StyleProc> DiamondShredEffects();            // 164
std::span<const StyleProc> DiamondRevealEffects();           // 165, 166
std::span<const StyleProc> DiagonalBoxEffects();             // 167
std::span<const StyleProc> PixelateEffect();       // 168
std::span<const StyleProc> RandomEffects();        // 169-171

}  // namespace transitions
