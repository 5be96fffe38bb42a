/*
 * Checks the zoom and pan arithmetic on plain numbers, without a window. A ZoomPan is made from
 * the picture's size and then the view's, and starts fitted. Left and Top place the picture's
 * corner in the view, so picture column p appears at Left + p * Zoom, which the tests turn round
 * to find the point under the pointer.
 */
#include <gtest/gtest.h>

#include "photoview/ZoomPan.h"

namespace {

using photoview::ZoomPan;

TEST(ZoomPan, FitsLargePicturesAndNeverEnlargesSmallOnes) {
  const ZoomPan large(6000, 4000, 1366, 728);
  // The smaller ratio wins: 728 / 4000 = 0.182 against 1366 / 6000 = 0.228.
  EXPECT_DOUBLE_EQ(large.Zoom(), 728.0 / 4000);
  EXPECT_DOUBLE_EQ(large.Top(), 0);
  EXPECT_DOUBLE_EQ(large.Left(), (1366 - large.ShownWidth()) / 2);
  const ZoomPan small(200, 100, 1366, 728);
  EXPECT_DOUBLE_EQ(small.Zoom(), 1.0);
  // Centred: (1366 - 200) / 2 = 583, and (728 - 100) / 2 = 314 below.
  EXPECT_DOUBLE_EQ(small.Left(), 583);
  EXPECT_DOUBLE_EQ(small.Top(), 314);
}

// The picture point under the pointer stays under it, wherever the pointer is.
TEST(ZoomPan, ZoomKeepsThePointUnderThePointer) {
  for (const auto& [x, y] : {std::pair{683.0, 364.0}, std::pair{300.0, 100.0}, std::pair{1000.0, 700.0}}) {
    ZoomPan view(6000, 4000, 1366, 728);
    const double pictureX = (x - view.Left()) / view.Zoom();
    const double pictureY = (y - view.Top()) / view.Zoom();
    view.SetZoomAt(1.0, x, y);
    EXPECT_DOUBLE_EQ(view.Zoom(), 1.0);
    EXPECT_NEAR(view.Left() + pictureX * view.Zoom(), x, 1e-6) << x;
    EXPECT_NEAR(view.Top() + pictureY * view.Zoom(), y, 1e-6) << y;
    view.ZoomAt(1.25, x, y);
    EXPECT_NEAR(view.Left() + pictureX * view.Zoom(), x, 1e-6) << x;
  }
}

TEST(ZoomPan, HoldsThePictureWithoutGapsAndWithinTheZoomLimits) {
  ZoomPan view(6000, 4000, 1366, 728);
  view.SetZoomAt(1.0, 0, 0);
  view.PanBy(5000, 5000);
  EXPECT_DOUBLE_EQ(view.Left(), 0);
  EXPECT_DOUBLE_EQ(view.Top(), 0);
  view.PanBy(-100000, -100000);
  // The right edge of the picture stops at the right edge of the view.
  EXPECT_DOUBLE_EQ(view.Left(), 1366 - 6000);
  EXPECT_DOUBLE_EQ(view.Top(), 728 - 4000);
  view.ZoomAt(1000, 0, 0);
  EXPECT_DOUBLE_EQ(view.Zoom(), ZoomPan::kMostZoom);
  view.ZoomAt(0.0001, 0, 0);
  EXPECT_DOUBLE_EQ(view.Zoom(), view.FitZoom()) << "no smaller than the fitted picture";
  EXPECT_DOUBLE_EQ(view.Top(), 0);
}

}  // namespace
