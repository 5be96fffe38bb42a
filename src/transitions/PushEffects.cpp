#include <array>

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/PushLayout.h"

namespace transitions {
namespace {

// The old picture slides out unchanged, its far part leaving the frame, while the new picture
// slides in behind it by the same amount.
template <PushDirection Direction>
void Push(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int) {
  const PushLayout layout = LayoutPush(Direction, w, h, px, py);
  gfx::Move(display, layout.oldPart.left, layout.oldPart.top, layout.oldPart.Width(), layout.oldPart.Height(),
            layout.oldFrom.x, layout.oldFrom.y);
  CopyEnteringPicture(display, image, layout);
}

constexpr std::array kPushProcs{
    StyleProc{128, &Push<PushDirection::kRight>},
    StyleProc{129, &Push<PushDirection::kLeft>},
    StyleProc{132, &Push<PushDirection::kDown>},
    StyleProc{133, &Push<PushDirection::kUp>},
};

}  // namespace

std::span<const StyleProc> PushEffects() {
  return kPushProcs;
}

}  // namespace transitions
