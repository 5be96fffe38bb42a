// Styles 153 to 156: a wedge grows from the middle of one edge; its point crosses the picture
// at twice the progress and reaches the opposite edge halfway through.

#include "gfx/Blit.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {

namespace {

template <Edge edge>
void RevealV(gfx::Bitmap& display, const gfx::Bitmap& image, int w, int h, int px, int py, int /*progress*/) {
  const Triangle wedge = EdgeWedge(edge, w, h, px, py, 2);
  gfx::CopyThrough(display, image, gfx::Region::Polygon(w, h, wedge));
}

constexpr StyleProc kVRevealStyles[] = {
    {153, RevealV<Edge::kLeft>},
    {154, RevealV<Edge::kRight>},
    {155, RevealV<Edge::kTop>},
    {156, RevealV<Edge::kBottom>},
};

}  // namespace

std::span<const StyleProc> VRevealEffects() {
  return kVRevealStyles;
}

}  // namespace transitions
