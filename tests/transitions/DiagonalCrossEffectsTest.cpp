#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "RevealCheck.h"
#include "gfx/Blit.h"
#include "gfx/Region.h"
#include "transitions/Families.h"
#include "transitions/RevealShapes.h"

namespace transitions {
namespace {

using testing::InsideAny;
using testing::Outside;
using testing::ShapeCase;

TEST(DiagonalCrossEffectsTest, WedgesInAndOut) {
  // 400 x 200 at 1 (px 4, py 2): the outgoing wedges are 198 deep across and 99 deep down.
  const auto almostMeeting = InsideAny({{{0, 1}, {198, 100}, {0, 199}},
                                        {{400, 1}, {202, 100}, {400, 199}},
                                        {{2, 0}, {200, 99}, {398, 0}},
                                        {{2, 200}, {200, 101}, {398, 200}}});
  const ShapeCase cases[] = {
      // 400 x 200 at 50: gx = 100, gy = 50.
      {159, 400, 200, 50,
       InsideAny({{{0, 50}, {100, 100}, {0, 150}},
                  {{400, 50}, {300, 100}, {400, 150}},
                  {{100, 0}, {200, 50}, {300, 0}},
                  {{100, 200}, {200, 150}, {300, 200}}})},
      {160, 400, 200, 1, Outside(almostMeeting)},
      // 41 x 35 at 30: px 12, py 10, gx 6, gy 5, middle (20, 17).
      {159, 41, 35, 30,
       InsideAny({{{0, 12}, {6, 17}, {0, 22}},
                  {{41, 12}, {35, 17}, {41, 22}},
                  {{14, 0}, {20, 5}, {26, 0}},
                  {{14, 35}, {20, 30}, {26, 35}}})},
  };
  testing::ExpectShapes(DiagonalCrossEffects(), cases);
}

TEST(DiagonalCrossEffectsTest, OutIsTheExactComplementOfInHalfway) {
  // At 50 the outgoing wedges ((w - px) / 2 deep) are the incoming ones (px / 2 deep).
  testing::ExpectComplementaryFrames(DiagonalCrossEffects(), 159, 160, 50, {{400, 200}, {42, 36}});
}

// The outgoing cross cut the way it was first described: the frame, then the symmetric
// difference with each wedge in turn.
TEST(DiagonalCrossEffectsTest, OutMatchesTheFrameWithEachWedgeCutInTurn) {
  for (const auto& [w, h] : {std::pair{400, 200}, std::pair{41, 35}, std::pair{35, 41}, std::pair{2, 3}}) {
    for (const int progress : {1, 2, 30, 77, 99}) {
      const auto [px, py] = ProgressExtents(w, h, progress);
      const int gx = (w - px) / 2;
      const int gy = (h - py) / 2;
      gfx::Region region = gfx::Region::FromRect(w, h, gfx::Rect{0, 0, w, h});
      for (const Edge edge : {Edge::kLeft, Edge::kRight, Edge::kTop, Edge::kBottom})
        region = region.SymmetricDifference(gfx::Region::Polygon(w, h, EdgeWedge(edge, w, h, gx, gy, 1)));
      gfx::Bitmap expected = testing::CodedPicture(w, h, testing::kOldTag);
      gfx::CopyThrough(expected, testing::CodedPicture(w, h, testing::kNewTag), region);
      EXPECT_EQ(testing::RunFrame(DiagonalCrossEffects(), 160, w, h, progress), expected)
          << testing::CaseName(160, w, h, progress);
    }
  }
}

}  // namespace
}  // namespace transitions
