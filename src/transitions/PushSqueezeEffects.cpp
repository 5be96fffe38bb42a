#include <array>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/PushLayout.h"

namespace transitions {
namespace {

// The whole old picture stays visible, squeezed (columns or rows dropped, nearest neighbour) into
// the part of the frame the entering new picture leaves it.
template <PushDirection Direction>
void PushAndSqueeze(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int) {
  const PushLayout layout = LayoutPush(Direction, w, h, px, py);
  gfx::Squeeze(display, layout.oldPart.left, layout.oldPart.top, layout.oldPart.Width(),
               layout.oldPart.Height());
  CopyEnteringPicture(display, image, layout);
}

constexpr std::array kPushSqueezeProcs{
    StyleProc{130, &PushAndSqueeze<PushDirection::kRight>},
    StyleProc{131, &PushAndSqueeze<PushDirection::kLeft>},
    StyleProc{134, &PushAndSqueeze<PushDirection::kDown>},
    StyleProc{135, &PushAndSqueeze<PushDirection::kUp>},
};

}  // namespace

std::span<const StyleProc> PushSqueezeEffects() {
  return kPushSqueezeProcs;
}

}  // namespace transitions
