#include "transitions/RevealShapes.h"

#include <vector>

namespace transitions {

gfx::Region OutsideOf(int w, int h, const gfx::Region& shape) {
  return gfx::Region::FromRect(w, h, gfx::Rect{0, 0, w, h}).SymmetricDifference(shape);
}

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
  // One scan instead of a region per triangle and a union per pair: every triangle is turned
  // the same way round, so inside the union the winding number is the number of triangles that
  // hold the point, never 0. The triangles are strung together through bridges to the first
  // one's first point, each walked there and back, so the bridges add nothing.
  std::vector<gfx::Point> path;
  path.reserve(triangles.size() * 5);
  for (const Triangle& t : triangles) {
    const long long turn = static_cast<long long>(t[1].x - t[0].x) * (t[2].y - t[0].y) -
                           static_cast<long long>(t[1].y - t[0].y) * (t[2].x - t[0].x);
    if (turn == 0) continue;  // no area
    if (!path.empty() && path.back() != path.front()) path.push_back(path.front());
    path.push_back(t[0]);
    if (turn > 0) {
      path.insert(path.end(), {t[1], t[2]});
    } else {
      path.insert(path.end(), {t[2], t[1]});
    }
    path.push_back(t[0]);
  }
  return gfx::Region::Polygon(w, h, path);
}

}  // namespace transitions
