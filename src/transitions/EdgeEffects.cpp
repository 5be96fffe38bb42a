// Edge and corner effects: the new picture expands from, slides in from, is revealed from, or
// contracts towards one edge or corner of the frame.
//
//  - Expand: the whole picture is squeezed into the growing area at the edge.
//  - Slide in: the picture moves in at its own size, its far edge leading.
//  - Reveal: the picture stands still and is uncovered.
//  - Expand in (and "Appear and Contract"): the PX x PY part at the edge or corner is magnified
//    onto a destination 2W - PX wide (2H - PY high) anchored there, so that the magnification
//    (2W - PX) / PX falls to 1 at the end.

#include "transitions/BlockEffect.h"
#include "transitions/Families.h"

namespace transitions {
namespace {

using namespace blocks;
using namespace blocks::terms;

constexpr BlockEffect kEdgeEffects[] = {
    // Left and right edges.
    {1, {Stretch(W - PX, 0, PX, H, 0, 0, W, H)}},
    {2, {Stretch(0, 0, PX, H, 0, 0, W, H)}},
    {3, {Copy(W - PX, 0, W, H, 0, 0)}},
    {4, {Copy(PX - W, 0, W, H, 0, 0)}},
    {5, {Copy(0, 0, PX, H, 0, 0)}},
    {6, {Copy(W - PX, 0, PX, H, W - PX, 0)}},
    {7, {Stretch(0, 0, 2 * W - PX, H, 0, 0, PX, H)}},
    {8, {Stretch(PX - W, 0, 2 * W - PX, H, W - PX, 0, PX, H)}},
    // Top and bottom edges.
    {18, {Stretch(0, H - PY, W, PY, 0, 0, W, H)}},
    {19, {Stretch(0, 0, W, PY, 0, 0, W, H)}},
    {20, {Copy(0, H - PY, W, H, 0, 0)}},
    {21, {Copy(0, PY - H, W, H, 0, 0)}},
    {22, {Copy(0, 0, W, PY, 0, 0)}},
    {23, {Copy(0, H - PY, W, PY, 0, H - PY)}},
    {24, {Stretch(0, 0, W, 2 * H - PY, 0, 0, W, PY)}},
    {25, {Stretch(0, PY - H, W, 2 * H - PY, 0, H - PY, W, PY)}},
    // Corners.
    {35, {Stretch(W - PX, H - PY, PX, PY, 0, 0, W, H)}},
    {36, {Stretch(W - PX, 0, PX, PY, 0, 0, W, H)}},
    {37, {Stretch(0, 0, PX, PY, 0, 0, W, H)}},
    {38, {Stretch(0, H - PY, PX, PY, 0, 0, W, H)}},
    {39, {Copy(W - PX, H - PY, W, H, 0, 0)}},
    {40, {Copy(W - PX, PY - H, W, H, 0, 0)}},
    {41, {Copy(PX - W, PY - H, W, H, 0, 0)}},
    {42, {Copy(PX - W, H - PY, W, H, 0, 0)}},
    {43, {Copy(0, 0, PX, PY, 0, 0)}},
    {44, {Copy(0, H - PY, PX, PY, 0, H - PY)}},
    {45, {Copy(W - PX, H - PY, PX, PY, W - PX, H - PY)}},
    {46, {Copy(W - PX, 0, PX, PY, W - PX, 0)}},
    {47, {Stretch(0, 0, 2 * W - PX, 2 * H - PY, 0, 0, PX, PY)}},
    {48, {Stretch(0, PY - H, 2 * W - PX, 2 * H - PY, 0, H - PY, PX, PY)}},
    {49, {Stretch(PX - W, PY - H, 2 * W - PX, 2 * H - PY, W - PX, H - PY, PX, PY)}},
    {50, {Stretch(PX - W, 0, 2 * W - PX, 2 * H - PY, W - PX, 0, PX, PY)}},
};

constexpr auto kEdgeProcs = StyleProcsOf<kEdgeEffects>();

}  // namespace

std::span<const StyleProc> EdgeEffects() {
  return kEdgeProcs;
}

}  // namespace transitions
