#pragma once

#include <array>
#include <span>

#include "gfx/Rect.h"
#include "gfx/Region.h"

namespace transitions {

// Point lists of the polygon reveals: wedges that grow from the middle of a picture edge,
// diamonds about a centre, and the union of several triangles.

using Triangle = std::array<gfx::Point, 3>;
using Quad = std::array<gfx::Point, 4>;

enum class Edge { kLeft, kRight, kTop, kBottom };

// A wedge whose base is centred on 'edge' of a w x h picture and whose point lies straight
// inside. From the left or right edge the point lies depthScale * ex inside and the base runs ey
// to either side of the edge's middle; from the top or bottom edge ex and ey swap roles.
Triangle EdgeWedge(Edge edge, int w, int h, int ex, int ey, int depthScale);

// The diamond about (cx, cy) with its left, top, right and bottom tips ex and ey away.
constexpr Quad Diamond(int cx, int cy, int ex, int ey) {
  return {gfx::Point{cx - ex, cy}, gfx::Point{cx, cy - ey}, gfx::Point{cx + ex, cy}, gfx::Point{cx, cy + ey}};
}

// The part of the w x h frame that 'shape' leaves out.
gfx::Region OutsideOf(int w, int h, const gfx::Region& shape);

// The union of the triangles. Each is filled on its own, so overlapping triangles of opposite
// turning never cancel out as they would in one polygon.
gfx::Region UnionOfTriangles(int w, int h, std::span<const Triangle> triangles);

}  // namespace transitions
