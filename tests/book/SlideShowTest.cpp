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

TEST(SlideStep, PreviousGoesBackRoundTheInnerPages) {
  // 14 pages: inner pages 1 .. 12. Each string of moves starts with the show on page 2.
  struct Case {
    const char* moves;  // n: next, p: previous
    std::vector<int> pages;
  };
  const Case cases[] = {
      {"ppp", {1, 12, 11}},
      {"pnn", {1, 2, 3}},
      {"nnp", {3, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    book::SlideStep step(2, 14);
    ASSERT_EQ(step.Next(), 2);
    std::vector<int> pages;
    for (const char* m = c.moves; *m != 0; ++m) pages.push_back(*m == 'n' ? step.Next() : step.Previous());
    EXPECT_EQ(pages, c.pages);
  }
  EXPECT_EQ(book::SlideStep(1, 14).InnerPageCount(), 12);
  EXPECT_EQ(book::SlideStep(1, 2).InnerPageCount(), 0);
  EXPECT_EQ(book::SlideStep(1, 1).InnerPageCount(), 0);
}

TEST(SlidePlacement, TheDesignPanelIsThePanelAtScale100) {
  // Pages of 673 x 599 with margins of 3 % on each side: 632.62 x 563.06 rounds to 633 x 563.
  book::LayoutInput input;
  input.pageWidth = 673;
  input.pageHeight = 599;
  input.margins = {3, 3, 3, 3};
  const auto panel = book::DesignPanelSize(input);
  ASSERT_TRUE(panel.has_value());
  EXPECT_EQ(panel->width, 633);
  EXPECT_EQ(panel->height, 563);
  // On a 1366 x 768 desktop the book lays these pages out at Scale 100: the panel on screen is the
  // design panel, so the show there scales the page as the book shows it.
  input.workArea = gfx::Rect{0, 0, 1366, 728};
  input.screenWidth = 1366;
  input.screenHeight = 768;
  const book::BookLayout layout = book::ComputeBookLayout(input);
  ASSERT_EQ(layout.scale, 100);
  EXPECT_EQ(layout.leftPagePanel.Width(), panel->width);
  EXPECT_EQ(layout.leftPagePanel.Height(), panel->height);
  // On a full-HD desktop the book grows (Scale 141), the design panel does not.
  input.workArea = gfx::Rect{0, 0, 1920, 1040};
  input.screenWidth = 1920;
  input.screenHeight = 1080;
  EXPECT_EQ(book::ComputeBookLayout(input).scale, 141);
  EXPECT_EQ(book::DesignPanelSize(input)->height, 563);

  input.pageWidth = 800;
  input.pageHeight = 700;
  input.margins = {10, 0, 5, 5};
  EXPECT_EQ(book::DesignPanelSize(input)->width, 720);
  EXPECT_EQ(book::DesignPanelSize(input)->height, 630);
  input.pageHeight = 0;
  EXPECT_FALSE(book::DesignPanelSize(input).has_value()) << "a page without size has no design size";
}

TEST(SlidePlacement, TheDesignPanelFillsTheScreenHeightCentred) {
  // The design panel 633 x 563 holds a picture over the whole panel and a label at (10, 540) of
  // 300 x 40. Expected placements worked out by hand: factor = screen height / 563, the page
  // Round(633 x factor) wide and centred.
  struct Case {
    int screenWidth, screenHeight;
    gfx::Rect picture;
    gfx::Rect label;
  };
  const Case cases[] = {
      // 768 / 563 = 1.36412: the page 863 wide, (1024 - 863) div 2 = 80.
      {1024, 768, gfx::Rect::FromSize(80, 0, 863, 768), gfx::Rect::FromSize(94, 737, 300, 40)},
      // The same page on a wider screen: (1366 - 863) div 2 = 251.
      {1366, 768, gfx::Rect::FromSize(251, 0, 863, 768), gfx::Rect::FromSize(265, 737, 300, 40)},
      // 1080 / 563 = 1.91829: 1214 wide, (1920 - 1214) div 2 = 353; the label at 19 x 1036.
      {1920, 1080, gfx::Rect::FromSize(353, 0, 1214, 1080), gfx::Rect::FromSize(372, 1036, 300, 40)},
      // 1440 / 563 = 2.55773: 1619 wide, (2560 - 1619) div 2 = 470.
      {2560, 1440, gfx::Rect::FromSize(470, 0, 1619, 1440), gfx::Rect::FromSize(496, 1381, 300, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
    const book::SlideScale scale = book::ComputeSlideScale(c.screenWidth, c.screenHeight, 633, 563);
    EXPECT_EQ(book::ScaleSlidePlacement(0, 0, 633, 563, false, scale), c.picture);
    EXPECT_EQ(book::ScaleSlidePlacement(10, 540, 300, 40, true, scale), c.label) << "labels keep their size";
  }
  // Rounding is to the nearest, halves to even: 0.5 x 1 = 0 and 1.5 x 1 = 2 at factor 0.5.
  const book::SlideScale half{0.5, 10};
  EXPECT_EQ(book::ScaleSlidePlacement(1, 3, 5, 7, false, half), gfx::Rect::FromSize(10, 2, 2, 4));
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
