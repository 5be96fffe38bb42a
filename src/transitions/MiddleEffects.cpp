// Middle and centre effects: the edge effects' kinds (expand, expand in, reveal) centred on the
// vertical middle line, the horizontal middle line or the centre point, plus two-sided variants
// that work from both edges towards the middle.

#include "transitions/BlockEffect.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace blocks;
using namespace blocks::terms;

constexpr BlockEffect kMiddleEffects[] = {
    // About the vertical middle line. Style 9's destination, 3W - 2PX wide at PX - W, is centred
    // on the frame (up to the halvings), so the centred PX columns contract onto the frame.
    {9, {Stretch(PX - W, 0, 3 * W - 2 * PX, H, Half(W - PX), 0, PX, H)}},
    {10, {Stretch(Half(W - PX), 0, PX, H, 0, 0, W, H)}},
    {11, {Copy(Half(W - PX), 0, PX, H, Half(W - PX), 0)}},
    {12, {Copy(0, 0, Half(PX), H, 0, 0), Copy(W - Half(PX), 0, Half(PX), H, W - Half(PX), 0)}},
    {13,
     {Stretch(0, 0, Half(PX), H, 0, 0, Half(W), H),
      Stretch(W - Half(PX), 0, Half(PX), H, Half(W), 0, Half(W), H)}},
    // About the horizontal middle line.
    {26, {Stretch(0, PY - H, W, 3 * H - 2 * PY, 0, Half(H - PY), W, PY)}},
    {27, {Stretch(0, Half(H - PY), W, PY, 0, 0, W, H)}},
    {28, {Copy(0, Half(H - PY), W, PY, 0, Half(H - PY))}},
    // Despite its name style 29 moves nothing: it reveals from both edges.
    {29, {Copy(0, 0, W, Half(PY), 0, 0), Copy(0, H - Half(PY), W, Half(PY), 0, H - Half(PY))}},
    {30,
     {Stretch(0, 0, W, Half(PY), 0, 0, W, Half(H)),
      Stretch(0, H - Half(PY), W, Half(PY), 0, Half(H), W, Half(H))}},
    // About the centre point.
    {51, {Stretch(PX - W, PY - H, 3 * W - 2 * PX, 3 * H - 2 * PY, Half(W - PX), Half(H - PY), PX, PY)}},
    {52, {Stretch(Half(W - PX), Half(H - PY), PX, PY, 0, 0, W, H)}},
    {53, {Copy(Half(W - PX), Half(H - PY), PX, PY, Half(W - PX), Half(H - PY))}},
    // A border PX div 2 wide and PY div 2 high that closes in on the centre.
    {54, {CopyOutside(Half(PX), Half(PY), W - Half(PX), H - Half(PY))}},
};

constexpr auto kMiddleProcs = StyleProcsOf<kMiddleEffects>();

}  // namespace

std::span<const StyleProc> MiddleEffects() {
  return kMiddleProcs;
}

}  // namespace transitions
