#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "book/BookLayout.h"
#include "book/ObjectPlacement.h"
#include "book/PageCaption.h"

namespace {

using book::BookLayout;
using book::ComputeBookLayout;
using book::LayoutInput;
using gfx::Rect;

LayoutInput DemoPage(int screenWidth, int screenHeight, Rect workArea, int kind) {
  LayoutInput in;
  in.workArea = workArea;
  in.screenWidth = screenWidth;
  in.screenHeight = screenHeight;
  in.pageWidth = 673;
  in.pageHeight = 599;
  in.pageKind = kind;
  in.margins = {3, 3, 3, 3};
  return in;
}

TEST(BookLayout, SpreadOnAWideScreen) {
  const BookLayout l = ComputeBookLayout(DemoPage(1366, 768, {0, 0, 1366, 728}, 2));
  EXPECT_EQ(l.view, book::View::Spread);
  EXPECT_EQ(l.clientWidth, 1346);
  EXPECT_EQ(l.clientHeight, 599);
  EXPECT_EQ(l.scale, 100);
  EXPECT_EQ(l.extraHeight, 0);
  EXPECT_EQ(l.windowLeft, 10);
  EXPECT_EQ(l.windowTop, 64);
  EXPECT_EQ(l.leftPagePanel, Rect::FromSize(20, 18, 633, 563));
  EXPECT_EQ(l.rightPagePanel, Rect::FromSize(693, 18, 633, 563));
  EXPECT_TRUE(l.leftTurnVisible && l.rightTurnVisible);
  EXPECT_EQ(l.leftTurnPosition, (gfx::Point{10, 599 - 36 - 10}));
  EXPECT_EQ(l.rightTurnPosition, (gfx::Point{1346 - 36 - 10, 599 - 36 - 10}));
}

TEST(BookLayout, SpreadOnANarrowScreenGrowsTheWindow) {
  const BookLayout l = ComputeBookLayout(DemoPage(1024, 768, {0, 0, 1024, 738}, 2));
  EXPECT_EQ(l.clientWidth, 1004);
  EXPECT_EQ(l.scale, 75);
  EXPECT_EQ(l.extraHeight, 271);
  EXPECT_EQ(l.clientHeight, 718);
  EXPECT_EQ(l.windowLeft, 10);
  EXPECT_EQ(l.windowTop, 10);
  EXPECT_EQ(l.leftPagePanel, Rect::FromSize(15, 22, 472, 675));
  EXPECT_EQ(l.rightPagePanel, Rect::FromSize(517, 22, 472, 675));
}

TEST(BookLayout, CoversShowOnePage) {
  const BookLayout front = ComputeBookLayout(DemoPage(1024, 768, {0, 0, 1024, 738}, 0));
  EXPECT_EQ(front.view, book::View::FrontCover);
  EXPECT_EQ(front.clientWidth, 502);
  EXPECT_EQ(front.windowLeft, 502);
  EXPECT_EQ(front.leftPagePanel, Rect::FromSize(11, 16, 472, 675));
  EXPECT_EQ(front.rightPagePanel.Width(), 0);
  EXPECT_FALSE(front.leftTurnVisible);
  EXPECT_TRUE(front.rightTurnVisible);
  EXPECT_EQ(front.rightTurnPosition, (gfx::Point{502 - 36, 718 - 36}));

  const BookLayout back = ComputeBookLayout(DemoPage(1024, 768, {0, 0, 1024, 738}, 3));
  EXPECT_EQ(back.view, book::View::BackCover);
  EXPECT_FALSE(back.windowLeft.has_value());  // the window keeps its left edge
  EXPECT_TRUE(back.leftTurnVisible);
  EXPECT_FALSE(back.rightTurnVisible);
}

TEST(BookLayout, PageWithoutSizeFallsBackToTheWorkArea) {
  LayoutInput in = DemoPage(1366, 768, {0, 0, 1366, 728}, 0);
  in.pageWidth = 0;
  in.previousExtraHeight = 7;
  const BookLayout l = ComputeBookLayout(in);
  EXPECT_EQ(l.scale, 100);
  EXPECT_EQ(l.extraHeight, 7);
  EXPECT_EQ(l.clientHeight, 728 - 40);
  EXPECT_EQ(l.clientWidth, (1366 - 20) / 2);
}

TEST(BookLayout, AlbumValuesFarOutOfRangeGiveABoundedWindow) {
  // Margins are held within 1000 percent either way, and sizes of any value lay out without
  // overflow: the window stays within the work area.
  for (int kind : {0, 2, 3}) {
    SCOPED_TRACE(kind);
    LayoutInput wild = DemoPage(1366, 768, {0, 0, 1366, 728}, kind);
    wild.margins = {INT_MAX, INT_MIN, INT_MIN, INT_MAX};
    LayoutInput held = wild;
    held.margins = {1000, -1000, -1000, 1000};
    const BookLayout a = ComputeBookLayout(wild), b = ComputeBookLayout(held);
    EXPECT_EQ(a.leftPagePanel, b.leftPagePanel);
    EXPECT_EQ(a.rightPagePanel, b.rightPagePanel);
    for (const auto& [width, height] : {std::pair{INT_MAX, 1}, std::pair{1, INT_MAX}, std::pair{-7, INT_MAX},
                                        std::pair{INT_MIN, INT_MIN}}) {
      LayoutInput page = DemoPage(1366, 768, {0, 0, 1366, 728}, kind);
      page.pageWidth = width;
      page.pageHeight = height;
      const BookLayout l = ComputeBookLayout(page);
      EXPECT_LE(l.clientWidth, 1366) << width << " x " << height;
      EXPECT_LE(l.clientHeight, 728) << width << " x " << height;
      // A negative side is a broken record, laid out as a page without size.
      if (width < 0 || height < 0) {
        EXPECT_EQ(l.clientHeight, 728 - 40) << width << " x " << height;
      }
    }
  }
}

TEST(ObjectPlacement, InnerPagesScaleEverythingAndShiftOnNarrowScreens) {
  const book::PlacementScale s{75, 271, false, 1024, 673};
  EXPECT_EQ(book::ScalePlacement(0, 38, 633, 474, s), Rect::FromSize(0, 28 + 130, 474, 355));
}

TEST(ObjectPlacement, CoverWidthFollowsTheScreen) {
  const book::PlacementScale s{75, 0, true, 1024, 673};
  const Rect r = book::ScalePlacement(10, 10, 633, 474, s);
  EXPECT_EQ(r.Width(), 482);   // 512 / 673 * 633 = 481.57
  EXPECT_EQ(r.Height(), 355);  // still by Scale
  const book::PlacementScale zeroWidthPage{75, 0, true, 1024, 0};
  EXPECT_EQ(book::ScalePlacement(0, 0, 100, 100, zeroWidthPage).Width(), 75);
}

TEST(ObjectPlacement, WildAlbumValuesAreHeldWithinAWindowsReach) {
  constexpr int kHeld = 1 << 24;
  const book::PlacementScale inner{141, 271, false, 1024, 673};
  EXPECT_EQ(book::ScalePlacement(INT_MAX, INT_MAX, INT_MAX, INT_MIN, inner),
            Rect::FromSize(kHeld, kHeld + 130, kHeld, -kHeld));
  const book::PlacementScale cover{141, 0, true, 1024, 1};
  EXPECT_EQ(book::ScalePlacement(INT_MIN, 0, INT_MAX, 5, cover).Width(), kHeld);
}

TEST(PageCaption, TextsAndPlaces) {
  EXPECT_EQ(book::PageCaptionText(2, 14, true), "-第2页,共12页-");
  EXPECT_EQ(book::PageCaptionText(5, 14, false), "-第5页-");
  EXPECT_FALSE(book::PageHasCaption(0, 14));
  EXPECT_FALSE(book::PageHasCaption(13, 14));
  EXPECT_TRUE(book::PageHasCaption(1, 14));

  const int w = 1346, ch = 599, cw = 100, chh = 20;
  struct Place {
    int position;
    bool left;
    int x, y;
  } places[] = {
      {0, true, 20, 10},
      {0, false, w - cw - 20, 10},
      {1, true, (w / 2 - cw) / 2, 10},
      {1, false, (w / 2 - cw) / 2 + w / 2, 10},
      {2, true, 20, ch - chh - 10},
      {2, false, w - cw - 20, ch - chh - 10},
      {3, true, (w / 2 - cw) / 2, ch - chh - 10},
      {3, false, (w / 2 - cw) / 2 + w / 2, ch - chh - 10},
  };
  for (const auto& p : places) {
    const auto at = book::PageCaptionPosition(p.position, p.left, w, ch, cw, chh);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(*at, (gfx::Point{p.x, p.y})) << p.position << (p.left ? " left" : " right");
  }
  EXPECT_FALSE(book::PageCaptionPosition(5, true, w, ch, cw, chh).has_value());
}

}  // namespace
