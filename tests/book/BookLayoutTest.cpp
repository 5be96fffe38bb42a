#include <gtest/gtest.h>

#include <climits>
#include <optional>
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

// The demo's pages (673 x 599, margins of 3 %) on the desktops people have, in each view, and a
// page without size. Where a turn button is hidden its position is not compared.
TEST(BookLayout, ViewsOnWideAndNarrowDesktops) {
  constexpr Rect kWide{0, 0, 1366, 728};
  constexpr Rect kNarrow{0, 0, 1024, 738};
  struct Case {
    const char* name;
    LayoutInput input;
    book::View view;
    int scale, extraHeight, clientWidth, clientHeight;
    std::optional<int> windowLeft;
    int windowTop;
    Rect leftPanel, rightPanel;
    bool leftTurn, rightTurn;
    gfx::Point leftTurnAt, rightTurnAt;
  };
  const LayoutInput withoutSize = [&] {
    LayoutInput in = DemoPage(1366, 768, kWide, 0);
    in.pageWidth = 0;
    in.previousExtraHeight = 7;
    return in;
  }();
  // clang-format off
  const Case cases[] = {
      // Wider than 1.4 : 1: the pages at their own size, the window centred in the work area.
      {"spread, 1366 x 768", DemoPage(1366, 768, kWide, 2), book::View::Spread, 100, 0, 1346, 599, 10, 64,
       Rect::FromSize(20, 18, 633, 563), Rect::FromSize(693, 18, 633, 563), true, true,
       {10, 599 - 36 - 10}, {1346 - 36 - 10, 599 - 36 - 10}},
      // Narrower: the pages scale down to the width, and the window grows in height.
      {"spread, 1024 x 768", DemoPage(1024, 768, kNarrow, 2), book::View::Spread, 75, 271, 1004, 718, 10, 10,
       Rect::FromSize(15, 22, 472, 675), Rect::FromSize(517, 22, 472, 675), true, true,
       {10, 718 - 36 - 10}, {1004 - 36 - 10, 718 - 36 - 10}},
      // A cover is one page: the front one on the right half of the screen, the back one where
      // the window already is.
      {"front cover, 1024 x 768", DemoPage(1024, 768, kNarrow, 0), book::View::FrontCover, 75, 271, 502, 718,
       502, 10, Rect::FromSize(11, 16, 472, 675), Rect{}, false, true, {}, {502 - 36, 718 - 36}},
      {"back cover, 1024 x 768", DemoPage(1024, 768, kNarrow, 3), book::View::BackCover, 75, 271, 502, 718,
       std::nullopt, 10, Rect::FromSize(11, 16, 472, 675), Rect{}, true, false, {10, 718 - 36 - 10}, {}},
      // A page without size takes the work area and keeps the extra height it had.
      {"page without size", withoutSize, book::View::FrontCover, 100, 7, (1366 - 20) / 2, 728 - 40, 673, 20,
       Rect{20, 21, 653, 668}, Rect{}, false, true, {}, {673 - 36, 728 - 40 - 36}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BookLayout l = ComputeBookLayout(c.input);
    EXPECT_EQ(l.view, c.view);
    EXPECT_EQ(l.scale, c.scale);
    EXPECT_EQ(l.extraHeight, c.extraHeight);
    EXPECT_EQ(l.clientWidth, c.clientWidth);
    EXPECT_EQ(l.clientHeight, c.clientHeight);
    EXPECT_EQ(l.windowLeft, c.windowLeft);
    EXPECT_EQ(l.windowTop, c.windowTop);
    EXPECT_EQ(l.leftPagePanel, c.leftPanel);
    EXPECT_EQ(l.rightPagePanel.Width(), c.rightPanel.Width());
    if (c.rightPanel.Width() != 0) {
      EXPECT_EQ(l.rightPagePanel, c.rightPanel);
    }
    EXPECT_EQ(l.leftTurnVisible, c.leftTurn);
    EXPECT_EQ(l.rightTurnVisible, c.rightTurn);
    if (c.leftTurn) {
      EXPECT_EQ(l.leftTurnPosition, c.leftTurnAt);
    }
    if (c.rightTurn) {
      EXPECT_EQ(l.rightTurnPosition, c.rightTurnAt);
    }
  }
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
