// Unrolls: the new picture is uncovered as if a roll of paper printed on both sides were
// unrolled across the frame. Behind the roll the picture lies flat; the roll, a strip S bands
// wide, shows the part of the picture just beyond it, mirrored, darkened towards its edges.
//
// One procedure serves all four styles: the roll runs along columns or rows, from the near edge
// (left, top) or from the far edge (right, bottom).

#include "transitions/Band.h"
#include "transitions/Families.h"
#include "transitions/Shading.h"

namespace transitions {
namespace {

constexpr uint8_t kRollShade = 48;

// A tenth of the frame, thinner at the very start (never wider than what is unrolled) and at
// the very end (never more than half of what is left), so that the roll stays in the frame.
int RollWidth(int length, int unrolled) {
  const int rest = length - unrolled;
  const int roll = length / 10;
  if (unrolled < roll) return unrolled;
  if (rest < 2 * roll) return rest / 2;
  return roll;
}

// Darkens the roll towards both of its edges.
void ShadeRoll(gfx::Bitmap& display, Axis axis, int start, int count) {
  if (axis == Axis::kX) {
    ShadeColumns(display, kRollShade, start, count);
  } else {
    ShadeRows(display, kRollShade, start, count);
  }
}

template <Axis kAxis, bool kFromFar>
void Unroll(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int /*progress*/) {
  const int length = kAxis == Axis::kX ? w : h;
  const int unrolled = kAxis == Axis::kX ? px : py;
  const int s = RollWidth(length, unrolled);
  if constexpr (!kFromFar) {
    // Bands unrolled .. unrolled + s - 1 show bands unrolled + s .. unrolled + 2s - 1 reversed.
    StretchBand(display, image, kAxis, unrolled + s - 1, -s, unrolled + s, s);
    CopyBand(display, image, kAxis, 0, unrolled, 0);
    ShadeRoll(display, kAxis, unrolled, s);
  } else {
    // The far rolls take their mirrored strip one band further from the roll than the near
    // ones. When the roll is half of an even rest, that strip starts one band before the
    // picture; the stretch then repeats the picture's first band.
    const int edge = length - unrolled;
    StretchBand(display, image, kAxis, edge - 1, -s, edge - 2 * s - 1, s);
    CopyBand(display, image, kAxis, edge, unrolled, edge);
    ShadeRoll(display, kAxis, edge - s, s);
  }
}

constexpr StyleProc kUnrollProcs[] = {
    {14, &Unroll<Axis::kX, false>},  // "Unroll from left"
    {15, &Unroll<Axis::kX, true>},   // "Unroll from right"
    {31, &Unroll<Axis::kY, false>},  // "Unroll from top"
    {32, &Unroll<Axis::kY, true>},   // "Unroll from bottom"
};

}  // namespace

std::span<const StyleProc> UnrollEffects() {
  return kUnrollProcs;
}

}  // namespace transitions
