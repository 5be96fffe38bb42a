#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Region.h"
#include "transitions/RevealShapes.h"

namespace transitions {
namespace {

gfx::Region UnitedOneByOne(int w, int h, std::span<const Triangle> triangles) {
  gfx::Region region(w, h);
  for (const Triangle& t : triangles) region.Unite(gfx::Region::Polygon(w, h, t));
  return region;
}

// The one-scan union must be exactly the union of the triangles filled one by one, whichever
// way round each is given, when they overlap, share edges, lie partly outside or have no area.
TEST(RevealShapesTest, UnionOfTrianglesEqualsTheUnionOfEach) {
  const std::vector<std::vector<Triangle>> sets = {
      {{{{0, 0}, {40, 20}, {0, 40}}}, {{{60, 5}, {30, 20}, {60, 35}}}},  // bow tie, overlapping points
      {{{{10, 0}, {50, 30}, {0, 40}}}, {{{5, 5}, {0, 38}, {55, 20}}}},   // overlap, opposite turning
      {{{{0, 0}, {30, 20}, {0, 40}}}, {{{0, 0}, {60, 0}, {30, 20}}}},    // shared edge
      {{{{-20, -5}, {80, 20}, {-20, 45}}}, {{{30, -50}, {35, 90}, {31, -50}}}},  // reaching outside
      {{{{5, 5}, {20, 20}, {35, 35}}}, {{{1, 1}, {1, 1}, {1, 1}}}},              // no area at all
      {{{{30, 20}, {0, 0}, {0, 12}}},
       {{{30, 20}, {0, 40}, {18, 40}}},
       {{{30, 20}, {60, 40}, {60, 28}}},
       {{{30, 20}, {60, 0}, {42, 0}}}},  // starburst rays sharing their apex
  };
  for (size_t i = 0; i < sets.size(); ++i) {
    for (const auto& [w, h] : {std::pair{60, 40}, std::pair{41, 35}}) {
      EXPECT_EQ(UnionOfTriangles(w, h, sets[i]), UnitedOneByOne(w, h, sets[i]))
          << "set " << i << " in " << w << "x" << h;
    }
  }
}

TEST(RevealShapesTest, EdgeWedgesPointIntoThePicture) {
  // 41 x 35, middle (20, 17): ex reaches across for the side edges, down for the top and bottom.
  EXPECT_EQ(EdgeWedge(Edge::kLeft, 41, 35, 6, 5, 2), (Triangle{{{0, 12}, {12, 17}, {0, 22}}}));
  EXPECT_EQ(EdgeWedge(Edge::kRight, 41, 35, 6, 5, 1), (Triangle{{{41, 12}, {35, 17}, {41, 22}}}));
  EXPECT_EQ(EdgeWedge(Edge::kTop, 41, 35, 6, 5, 2), (Triangle{{{14, 0}, {20, 10}, {26, 0}}}));
  EXPECT_EQ(EdgeWedge(Edge::kBottom, 41, 35, 6, 5, 1), (Triangle{{{14, 35}, {20, 30}, {26, 35}}}));
}

}  // namespace
}  // namespace transitions
