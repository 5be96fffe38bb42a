// The window's layout for the three views, the page-number captions and the scaling of objects.
#include <QLabel>

#include "ViewerFixture.h"
#include "book/PageCaption.h"
#include "pageobjects/PageImage.h"
#include "viewer/MyPanel.h"

namespace viewertest {
namespace {

QRect Rect(int left, int top, int width, int height) {
  return QRect(left, top, width, height);
}

// One view and the layout it must give. geometry() is relative to a widget's parent, so the
// window's rectangle is a place on the desktop, while the panels' rectangles do not contain the
// window's own offset.
struct LayoutCase {
  const char* name;
  viewer::DesktopMetrics desktop;
  int goTo;  // -1: the view at start
  QRect window;
  QRect leftPanel;
  QRect rightPanel;
  int scale;
  int extraHeight;
};

class LayoutTest : public ViewerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, WindowAndPagePanels) {
  const LayoutCase& c = GetParam();
  auto window = Start(WriteAlbum(MakeAlbum(14), "layout.ebk"), c.desktop);
  if (c.goTo >= 0) {
    window->GoToPage(c.goTo);
  }
  EXPECT_EQ(window->geometry(), c.window);
  EXPECT_EQ(window->LeftPagePanel()->geometry(), c.leftPanel);
  // A cover shows one page, and its right panel is then 0 wide. The width is compared in each
  // case, the whole rectangle only when there is a panel to see, so the place and height in
  // Rect(0, 0, 0, 675) are not checked.
  EXPECT_EQ(window->RightPagePanel()->geometry().width(), c.rightPanel.width());
  if (c.rightPanel.width() > 0) {
    EXPECT_EQ(window->RightPagePanel()->geometry(), c.rightPanel);
  }
  EXPECT_EQ(window->Scale(), c.scale);
  EXPECT_EQ(window->ExtraHeight(), c.extraHeight);
  EXPECT_TRUE(messages_.empty());
}

// In a spread the right panel lies half a window to the right of the left one: 20 + 1346 / 2 = 693
// on the wide desktop, 15 + 1004 / 2 = 517 on the narrow one. A cover's window is half as wide as
// the spread, 502 for 1004. The name of each case becomes part of the test's name, so it must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Views, LayoutTest,
    ::testing::Values(LayoutCase{"WideSpread", kWideDesktop, -1, Rect(10, 64, 1346, 599),
                                 Rect(20, 18, 633, 563), Rect(693, 18, 633, 563), 100, 0},
                      LayoutCase{"NarrowSpread", kNarrowDesktop, -1, Rect(10, 10, 1004, 718),
                                 Rect(15, 22, 472, 675), Rect(517, 22, 472, 675), 75, 271},
                      LayoutCase{"NarrowFrontCover", kNarrowDesktop, 0, Rect(502, 10, 502, 718),
                                 Rect(11, 16, 472, 675), Rect(0, 0, 0, 675), 75, 271},
                      // The back cover keeps the window's left edge (here that of the spread before it).
                      LayoutCase{"NarrowBackCover", kNarrowDesktop, 13, Rect(10, 10, 502, 718),
                                 Rect(11, 16, 472, 675), Rect(0, 0, 0, 675), 75, 271}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, TurnButtonsAndSkinFollowTheView) {
  auto window = Start(WriteAlbum(MakeAlbum(14), "turns.ebk"), kNarrowDesktop);
  // isVisibleTo() tells whether the button would show if the window did, so the test need not show
  // the window.
  EXPECT_TRUE(window->LeftTurnPanel()->isVisibleTo(window.get()));
  EXPECT_TRUE(window->RightTurnPanel()->isVisibleTo(window.get()));
  EXPECT_EQ(window->LeftTurnPanel()->geometry(), Rect(10, 718 - 36 - 10, 36, 36));
  EXPECT_EQ(window->RightTurnPanel()->geometry(), Rect(1004 - 36 - 10, 718 - 36 - 10, 36, 36));
  // The skin fills the whole window, whose size is also the base for the button places above.
  EXPECT_EQ(window->imgPage()->size(), QSize(1004, 718));

  window->GoToPage(0);  // front cover: forward only, in the bottom right corner
  EXPECT_FALSE(window->LeftTurnPanel()->isVisibleTo(window.get()));
  // On the front cover the button touches both edges, at (466, 682), while in the spread it keeps
  // 10 pixels from them, at (958, 672).
  EXPECT_EQ(window->RightTurnPanel()->geometry(), Rect(502 - 36, 718 - 36, 36, 36));
  window->GoToPage(13);  // back cover: back only
  EXPECT_FALSE(window->RightTurnPanel()->isVisibleTo(window.get()));
  EXPECT_EQ(window->LeftTurnPanel()->geometry(), Rect(10, 718 - 36 - 10, 36, 36));
}

// The cover picture is stored at 20, 38 with 633 x 500, so its place and height on the cover can
// be compared with an inner picture's, while the width follows a rule of its own.
TEST_F(LayoutTest, ObjectsAreScaledAndMovedDownOnNarrowScreens) {
  album::AlbumContent content = MakeAlbum(14);
  content.pages[0].records.push_back(PictureRecord("CoverPicture", 20, 38, 633, 500));
  auto window = Start(WriteAlbum(content, "scaling.ebk"), kNarrowDesktop);
  // Inner page: Scale 75 and (271 - 10) / 2 = 130 pixels lower.
  ASSERT_EQ(window->PageObjects().size(), 2u);
  // Integer division drops the fractions: 75 * 38 / 100 is 28, and 28 + 130 puts the top at 158.
  // The width 633 * 75 / 100 becomes 474 and the height 375.
  EXPECT_EQ(window->PageObjects()[0]->geometry(), Rect(0, 75 * 38 / 100 + 130, 474, 375));

  // On the cover the width follows the screen: 512 / 673 x 633 = 481.57 -> 482.
  window->GoToPage(0);
  ASSERT_EQ(window->PageObjects().size(), 1u);
  // Left and top are scaled as on an inner page, 20 to 15 and 38 to 28. The width is 482 instead
  // of 474.
  EXPECT_EQ(window->PageObjects()[0]->geometry(), Rect(15, 28 + 130, 482, 375));
}

TEST_F(LayoutTest, APictureShowsItsFrameAtOnce) {
  auto window = Start(WriteAlbum(MakeAlbum(4), "frame.ebk"));
  auto* image = qobject_cast<pageobjects::TPageImage*>(window->PageObjects().at(0));
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->Busy());
  EXPECT_EQ(image->Style(), 1);  // the stored style comes back after the one-step show
  // The bitmap is 64 wide although the picture's rectangle spans 633 x 500, so the two must not be
  // taken for the same size.
  EXPECT_EQ(image->DisplayBitmap().Width(), 64);
  EXPECT_EQ(image->PictureRect(), (gfx::Rect{0, 0, 633, 500}));
}

struct CaptionCase {
  int position;
  QPoint left;  // x = -1: the caption's own width decides
  QPoint right;
};

// Positions 0 and 1 place the captions at the top, 2 and 3 at the bottom. Of each pair the first
// sets them 20 pixels from the outer edges, the second centres each in its half of the window,
// which is 673 wide. Any other value, here 5, leaves them at 0, 0.
TEST_F(LayoutTest, CaptionTextsAndPlaces) {
  // Window 1346 x 599 on the wide desktop; w and h are the caption's own size.
  for (int position : {0, 1, 2, 3, 5}) {
    SCOPED_TRACE(position);
    album::AlbumContent content = MakeAlbum(14);
    content.header.settings.PageNumberPosition = position;
    auto window = Start(WriteAlbum(content, "captions.ebk"));
    QLabel* left = window->lblLeft();
    QLabel* right = window->lblRight();
    // The 14 pages include two covers, which are not counted: the total is 12 and the first inner
    // page is number 1.
    EXPECT_EQ(left->text(), QStringLiteral("-第1页,共12页-"));
    EXPECT_EQ(right->text(), QStringLiteral("-第2页,共12页-"));
    // The label is exactly as large as its text needs. The expected places below are worked out
    // from that measured size, so they hold whatever font draws it.
    EXPECT_EQ(left->size(), left->sizeHint());
    const int w = left->width();
    const int h = left->height();
    const int rw = right->width();
    switch (position) {
      case 0:
        EXPECT_EQ(left->pos(), QPoint(20, 10));
        EXPECT_EQ(right->pos(), QPoint(1346 - rw - 20, 10));
        break;
      case 1:
        EXPECT_EQ(left->pos(), QPoint((673 - w) / 2, 10));
        // With a caption 101 wide, for example, the left one starts at (673 - 101) / 2 = 286 and
        // the right one at 286 + 673 = 959.
        EXPECT_EQ(right->pos(), QPoint((673 - rw) / 2 + 673, 10));
        break;
      case 2:
        EXPECT_EQ(left->pos(), QPoint(20, 599 - h - 10));
        EXPECT_EQ(right->pos(), QPoint(1346 - rw - 20, 599 - h - 10));
        break;
      case 3:
        EXPECT_EQ(left->pos(), QPoint((673 - w) / 2, 599 - h - 10));
        EXPECT_EQ(right->pos(), QPoint((673 - rw) / 2 + 673, 599 - h - 10));
        break;
      default:  // not moved
        EXPECT_EQ(left->pos(), QPoint(0, 0));
        EXPECT_EQ(right->pos(), QPoint(0, 0));
    }
  }
}

// Of 13 pages, 0 and 12 are the covers, which leaves 11 inner pages: an odd number, so page 11 has
// no partner.
TEST_F(LayoutTest, CaptionsWithoutTotalAndOnCovers) {
  album::AlbumContent content = MakeAlbum(13);
  content.header.settings.ShowPageTotal = 0;
  auto window = Start(WriteAlbum(content, "nototal.ebk"));
  EXPECT_EQ(window->lblLeft()->text(), QStringLiteral("-第1页-"));
  window->GoToPage(11);  // the last inner page stands alone: no right caption
  EXPECT_TRUE(window->lblLeft()->isVisibleTo(window.get()));
  EXPECT_EQ(window->lblLeft()->text(), QStringLiteral("-第11页-"));
  EXPECT_FALSE(window->lblRight()->isVisibleTo(window.get()));
  window->GoToPage(0);
  EXPECT_FALSE(window->lblLeft()->isVisibleTo(window.get()));
  EXPECT_FALSE(window->lblRight()->isVisibleTo(window.get()));
}

TEST_F(LayoutTest, CaptionsShowThroughThePagePanels) {
  auto window = Start(WriteAlbum(MakeAlbum(14), "through.ebk"));
  window->show();
  // Without an overlap the pixel count below would prove nothing, since no panel would lie over
  // the caption.
  QLabel* caption = window->lblLeft();
  // The caption lies beneath the panel and the panel paints no background of its own.
  EXPECT_TRUE(window->LeftPagePanel()->geometry().intersects(caption->geometry()));
  // grab() draws the window together with its children, so a panel that painted a background would
  // hide the caption in this image too.
  const QImage shot = window->grab().toImage();
  const QRect box = caption->geometry();
  int dark = 0;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
  // both loops. A pixel counts as text when its grey value is below 100 of 255.
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_GT(dark, 10) << "the caption's text is not seen through the page panel";
}

// A page width of 0 gives nothing to scale by. The view must still get a usable window, 1346 x
// 688, with the scale left at 100.
TEST_F(LayoutTest, PageWithoutSizeFallsBackToTheWorkArea) {
  album::AlbumContent content = MakeAlbum(4);
  content.pages[1].record.PageWidth = 0;
  auto window = Start(WriteAlbum(content, "nosize.ebk"));
  window->GoToPage(1);
  EXPECT_EQ(window->Scale(), 100);
  EXPECT_EQ(window->size(), QSize(1346, 728 - 40));
}

}  // namespace
}  // namespace viewertest
