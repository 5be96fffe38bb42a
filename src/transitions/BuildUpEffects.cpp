// Build-ups: the uncovered part grows from one edge; the rest of the frame shows a thin slice
// of the new picture next to the uncovered part (at most a tenth of the frame), stretched
// across what is not yet uncovered, as if the picture were being extruded.
//
// One procedure serves all four styles: along columns or rows, the uncovered part growing from
// the left or top edge (styles 16, 33) or from the right or bottom edge (styles 17, 34).

#include <algorithm>

#include "transitions/Band.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

template <Axis kAxis, bool kFromFar>
void BuildUp(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int /*progress*/) {
  const int length = kAxis == Axis::kX ? w : h;
  const int built = kAxis == Axis::kX ? px : py;
  const int rest = length - built;
  if constexpr (!kFromFar) {
    CopyBand(display, image, kAxis, 0, built, 0);
    const int slice = std::min(rest, length / 10);
    StretchBand(display, image, kAxis, built, rest, built, slice);
  } else {
    CopyBand(display, image, kAxis, rest, built, rest);
    const int sliceStart = std::max(rest - length / 10, 0);
    StretchBand(display, image, kAxis, 0, rest, sliceStart, rest - sliceStart);
  }
}

// Styles 33 and 34 repeat the names of styles 18 and 25 but are the vertical build-ups.
constexpr StyleProc kBuildUpProcs[] = {
    {16, &BuildUp<Axis::kX, false>},  // "Build up from right"
    {17, &BuildUp<Axis::kX, true>},   // "Build up from left"
    {33, &BuildUp<Axis::kY, false>},  // "Expand from bottom"
    {34, &BuildUp<Axis::kY, true>},   // "Expand in from top"
};

}  // namespace

std::span<const StyleProc> BuildUpEffects() {
  return kBuildUpProcs;
}

}  // namespace transitions
