// Styles 65 to 68 and 76 to 79: the new picture shows through thin strips, each revealed to its
// own random length around the progress extent. The lengths are drawn afresh on every frame from
// the shared generator, so the ragged edge trembles as it advances.

#include <span>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RegionGenerators.h"

namespace transitions {

namespace {

// Horizontal strips (kHMode) grow along x by PX, vertical strips (kVMode) along y by PY.
template <int kHMode, int kVMode>
void Shred(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int /*progress*/) {
  const int x = kHMode == 0 ? 0 : px;
  const int y = kVMode == 0 ? 0 : py;
  gfx::CopyThrough(display, image, CreateShredRgn(x, y, w, h, kHMode, kVMode));
}

constexpr StyleProc kShredEffects[] = {
    {65, &Shred<1, 0>}, {66, &Shred<2, 0>}, {67, &Shred<3, 0>}, {68, &Shred<4, 0>},
    {76, &Shred<0, 1>}, {77, &Shred<0, 2>}, {78, &Shred<0, 3>}, {79, &Shred<0, 4>},
};

}  // namespace

std::span<const StyleProc> ShredEffects() {
  return kShredEffects;
}

}  // namespace transitions
