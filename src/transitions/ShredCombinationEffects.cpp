#include <array>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RegionGenerators.h"

namespace transitions {
namespace {

// Ragged row strips and column strips advance together. Every strip draws its length afresh on
// every frame, so the ragged front flickers as it moves and the shared generator moves on.
template <int HMode, int VMode>
void ShredCombination(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int) {
  gfx::CopyThrough(display, image, CreateShredRgn(px, py, w, h, HMode, VMode));
}

constexpr std::array kShredCombinationProcs{
    StyleProc{100, &ShredCombination<1, 1>},  // from bottom and right
    StyleProc{101, &ShredCombination<1, 2>},  // from top and right
    StyleProc{102, &ShredCombination<2, 1>},  // from bottom and left
    StyleProc{103, &ShredCombination<2, 2>},  // from top and left
    StyleProc{104, &ShredCombination<1, 3>},  // from horizon and right
    StyleProc{105, &ShredCombination<2, 3>},  // from horizon and left
    StyleProc{106, &ShredCombination<3, 1>},  // from bottom and vertical middle
    StyleProc{107, &ShredCombination<3, 2>},  // from top and vertical middle
    StyleProc{108, &ShredCombination<3, 3>},  // from centre
    StyleProc{109, &ShredCombination<4, 4>},  // to centre
};

}  // namespace

std::span<const StyleProc> ShredCombinationEffects() {
  return kShredCombinationProcs;
}

}  // namespace transitions
