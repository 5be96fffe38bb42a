// Styles 119 to 122: the new picture swings into place about a point at one of its corners,
// a quarter turn at the start and none at the end. Where the turned picture does not reach, the
// old picture stays.

#include <span>

#include "transitions/Families.h"
#include "transitions/Rotation.h"

namespace transitions {

namespace {

// The pivot lies one pixel outside the frame on the left (x = -1) or right (x = W). Its y counts
// upwards from the bottom row, so -1 lies just below the frame and H just above it. A positive
// angle turns the picture anticlockwise; kTurn says which way the picture starts off.
template <bool kRight, bool kAbove, int kTurn>
void PivotFrame(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
                int progress) {
  const int cx = kRight ? w : -1;
  const int cy = kAbove ? h : -1;
  const long double angle = kTurn * (100 - progress) * kPi / 200;
  RotateBitmap(display, image, cx, cy, angle);
}

constexpr StyleProc kPivotEffects[] = {
    {119, &PivotFrame<false, false, 1>},
    {120, &PivotFrame<false, true, -1>},
    {121, &PivotFrame<true, false, -1>},
    {122, &PivotFrame<true, true, 1>},
};

}  // namespace

std::span<const StyleProc> PivotEffects() {
  return kPivotEffects;
}

}  // namespace transitions
