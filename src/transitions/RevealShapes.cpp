#include "transitions/RevealShapes.h"

namespace transitions {

Triangle EdgeWedge(Edge edge, int w, int h, int ex, int ey, int depthScale) {
  const int hw = w / 2;
  const int hh = h / 2;
  switch (edge) {
    case Edge::kLeft:
      return {gfx::Point{0, hh - ey}, gfx::Point{depthScale * ex, hh}, gfx::Point{0, hh + ey}};
    case Edge::kRight:
      return {gfx::Point{w, hh - ey}, gfx::Point{w - depthScale * ex, hh}, gfx::Point{w, hh + ey}};
    case Edge::kTop:
      return {gfx::Point{hw - ex, 0}, gfx::Point{hw, depthScale * ey}, gfx::Point{hw + ex, 0}};
    case Edge::kBottom:
      break;
  }
  return {gfx::Point{hw - ex, h}, gfx::Point{hw, h - depthScale * ey}, gfx::Point{hw + ex, h}};
}

gfx::Region UnionOfTriangles(int w, int h, std::span<const Triangle> triangles) {
  gfx::Region region(w, h);
  for (const Triangle& triangle : triangles) region.Unite(gfx::Region::Polygon(w, h, triangle));
  return region;
}

}  // namespace transitions
