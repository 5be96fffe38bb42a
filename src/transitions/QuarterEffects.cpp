// Quarter effects: each quarter of the new picture, W div 2 x H div 2, comes in from its own
// corner or side. With an odd width or height the halves are rounded down, so a line of the
// old picture stays where the quarters do not meet until the final frame.

#include "transitions/BlockEffect.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace blocks;
using namespace blocks::terms;

// The quarters are drawn top-left, bottom-left, bottom-right, top-right for the reveal and the
// expansion, and clockwise from the top-left for the pinwheel slide (top-left from the left,
// top-right from the top, bottom-right from the right, bottom-left from the bottom).
constexpr BlockEffect kQuarterEffects[] = {
    {55,
     {Copy(0, 0, Half(PX), Half(PY), 0, 0), Copy(0, H - Half(PY), Half(PX), Half(PY), 0, H - Half(PY)),
      Copy(W - Half(PX), H - Half(PY), Half(PX), Half(PY), W - Half(PX), H - Half(PY)),
      Copy(W - Half(PX), 0, Half(PX), Half(PY), W - Half(PX), 0)}},
    {56,
     {Stretch(0, 0, Half(PX), Half(PY), 0, 0, Half(W), Half(H)),
      Stretch(0, H - Half(PY), Half(PX), Half(PY), 0, Half(H), Half(W), Half(H)),
      Stretch(W - Half(PX), H - Half(PY), Half(PX), Half(PY), Half(W), Half(H), Half(W), Half(H)),
      Stretch(W - Half(PX), 0, Half(PX), Half(PY), Half(W), 0, Half(W), Half(H))}},
    {57,
     {Copy(Half(PX) - Half(W), 0, Half(W), Half(H), 0, 0),
      Copy(Half(W), Half(PY) - Half(H), Half(W), Half(H), Half(W), 0),
      Copy(W - Half(PX), Half(H), Half(W), Half(H), Half(W), Half(H)),
      Copy(0, H - Half(PY), Half(W), Half(H), 0, Half(H))}},
};

constexpr auto kQuarterProcs = StyleProcsOf<kQuarterEffects>();

}  // namespace

std::span<const StyleProc> QuarterEffects() {
  return kQuarterProcs;
}

}  // namespace transitions
