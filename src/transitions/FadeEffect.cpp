// Style 118: the whole new picture blended into the old one by the progress percentage.

#include <span>

#include "transitions/Families.h"
#include "transitions/Shading.h"

namespace transitions {

namespace {

void Fade(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int /*px*/, int /*py*/,
          int progress) {
  BlendRect(display, image, progress, 0, 0, w, h);
}

constexpr StyleProc kFadeEffect[] = {
    {118, &Fade},
};

}  // namespace

std::span<const StyleProc> FadeEffect() {
  return kFadeEffect;
}

}  // namespace transitions
