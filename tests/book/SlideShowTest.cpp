// The arithmetic of the slide show: which pages its steps ask for, how its objects are placed
// on the screen, and the bag of random styles.
#include <gtest/gtest.h>

#include <set>

#include "book/SlidePlacement.h"
#include "book/SlideStep.h"
#include "book/StyleBag.h"

namespace {

std::vector<int> Steps(int currentPage, int menuTag, int pageCount, int count) {
  book::SlideStep step(book::SlideStartPage(currentPage, menuTag), pageCount);
  std::vector<int> pages;
  for (int i = 0; i < count; ++i) pages.push_back(step.Next());
  return pages;
}

TEST(SlideStep, CyclesTheInnerPagesFromWhereTheBookIs) {
  struct Case {
    const char* name;
    int currentPage;
    int menuTag;
    std::vector<int> pages;
  };
  const Case cases[] = {
      {"page 2, left half", 2, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}},
      {"page 2, right half", 2, 1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}},
      {"back cover, left half", 13, 0, {1, 2}},
      {"back cover, right half", 13, 1, {1, 2}},
      {"front cover, left half", 0, 0, {1, 2}},
      {"front cover, right half", 0, 1, {1, 2}},
      {"last inner page, right half", 12, 1, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Steps(c.currentPage, c.menuTag, 14, static_cast<int>(c.pages.size())), c.pages);
  }
  // A book of one inner page shows it again and again; one of covers only asks for page 1 (which
  // the main window then reports as it reports any page it cannot read).
  EXPECT_EQ(Steps(1, 0, 3, 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Steps(0, 0, 2, 2), (std::vector<int>{1, 1}));
}

TEST(SlidePlacement, ScaleFollowsTheScreenHeightAndCentresThePage) {
  // A page panel of 673 x 599 on a screen of 1366 x 768: factor 1.2821..., the page 863 wide.
  const book::SlideScale scale = book::ComputeSlideScale(1366, 768, 673, 599);
  EXPECT_DOUBLE_EQ(scale.ScaleFactor, 768.0 / 599);
  EXPECT_EQ(scale.OffsetX, (1366 - 863) / 2);
  // Rounding is to the nearest, halves to even: 0.5 x 1 = 0 and 1.5 x 1 = 2 at factor 0.5.
  const book::SlideScale half{0.5, 10};
  EXPECT_EQ(book::ScaleSlidePlacement(1, 3, 5, 7, false, half), gfx::Rect::FromSize(10, 2, 2, 4));
  EXPECT_EQ(book::ScaleSlidePlacement(1, 3, 5, 7, true, half), gfx::Rect::FromSize(10, 2, 5, 7))
      << "labels keep their design size";
  EXPECT_EQ(book::ScaleSlidePlacement(0, 38, 633, 500, false, scale),
            gfx::Rect::FromSize(scale.OffsetX, 49, 812, 641));
  // A panel of no height, and coordinates that would leave the range of int.
  EXPECT_DOUBLE_EQ(book::ComputeSlideScale(1366, 768, 673, 0).ScaleFactor, 1.0);
  const gfx::Rect huge = book::ScaleSlidePlacement(2'000'000'000, -2'000'000'000, 5, 5, false, {2.0, 100});
  EXPECT_EQ(huge.left, INT32_MAX);
  EXPECT_EQ(huge.top, INT32_MIN);
}

TEST(SlidePlacement, LonePictureIsShrunkOnlyWhenTooLargeAndCentred) {
  struct Case {
    const char* name;
    int width, height;
    gfx::Rect placed;
  };
  const Case cases[] = {
      {"smaller: own size, centred", 640, 480, gfx::Rect::FromSize(363, 144, 640, 480)},
      {"too wide: width of the screen", 2732, 768, gfx::Rect::FromSize(0, 192, 1366, 384)},
      {"too high: height of the screen", 400, 1536, gfx::Rect::FromSize(583, 0, 200, 768)},
      {"too wide, then still too high", 2000, 1500, gfx::Rect::FromSize(171, 0, 1024, 768)},
      {"sizes truncated", 1367, 1000, gfx::Rect::FromSize(158, 0, 1049, 768)},
      {"no height: only centred", 300, 0, gfx::Rect::FromSize(533, 384, 300, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(book::PlaceLonePicture(c.width, c.height, 1366, 768), c.placed);
  }
}

TEST(StyleBag, HandsOutEveryStyleButOneBeforeItIsRefilled) {
  book::StyleBag bag(171);
  EXPECT_EQ(bag.Styles().size(), 171u);
  EXPECT_EQ(bag.Styles().front(), 1);
  EXPECT_EQ(bag.Styles().back(), 171);
  // Always the first entry: the styles come out in ascending order.
  const auto first = [](int) { return 0; };
  std::vector<int> drawn;
  for (int i = 0; i < 170; ++i) drawn.push_back(bag.Draw(first));
  EXPECT_EQ(drawn.front(), 1);
  EXPECT_EQ(drawn.back(), 170);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 170u);
  EXPECT_EQ(bag.Styles(), std::vector<int>{171});
  EXPECT_EQ(bag.Draw(first), 1) << "the refill drops the last style";
  EXPECT_EQ(bag.Styles().size(), 170u);

  // Drawing the last entry each time takes from the end.
  book::StyleBag fromEnd(171);
  EXPECT_EQ(fromEnd.Draw([](int n) { return n - 1; }), 171);
  EXPECT_EQ(fromEnd.Draw([](int n) { return n - 1; }), 170);
}

}  // namespace
