// The overview of every view: pictures drawn in the background for the views in sight only,
// the book's view marked and chosen first, the keys and a click go to a view.
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <numeric>

#include "PhotoFixture.h"
#include "photoview/Overview.h"

namespace phototest {
namespace {

class OverviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestDirectory();
    album::AlbumContent content = BookOfPages(60);
    for (int page = 1; page < 59; ++page) {
      std::string name = "P";
      name += std::to_string(page);
      content.pages[page].records = {Picture(name, GradientJpeg(64, 48))};
    }
    album_ = Write(content, "sixty.ebk");
  }

  std::unique_ptr<photoview::Overview> Open(int currentView) {
    auto overview = std::make_unique<photoview::Overview>(
        album_, 60, currentView, bookview::ScreenSize{1024, 738}, QRect(0, 0, 800, 500));
    overview->OnChoose = [this](int page) { chosen_.push_back(page); };
    overview->show();
    overview->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(overview.get()));
    return overview;
  }

  // Waits until the pictures of `views` are all on show.
  static void WaitForPictures(photoview::Overview& overview, const std::vector<int>& views) {
    for (int view : views)
      EXPECT_TRUE(QTest::qWaitFor([&] { return overview.HasPicture(view); }, 60000)) << "view " << view;
  }

  std::filesystem::path album_;
  std::vector<int> chosen_;
};

TEST_F(OverviewTest, DrawsTheViewsInSightAndNoOthers) {
  auto overview = Open(0);
  ASSERT_EQ(overview->ViewCount(), 31) << "front cover, 29 spreads, back cover";
  const int columns = overview->Columns();
  ASSERT_GE(columns, 2);
  std::vector<int> firstRow(columns);
  std::iota(firstRow.begin(), firstRow.end(), 0);
  WaitForPictures(*overview, firstRow);
  // Asked for: the rows in sight and the row below them, nothing further down.
  const std::vector<int> asked = overview->ViewsAskedFor();
  ASSERT_FALSE(asked.empty());
  const int rowsInSight = 3;  // 500 pixels high, 182 a row
  EXPECT_LT(asked.back(), (rowsInSight + 1) * columns);
  WaitForPictures(*overview, asked);
  EXPECT_FALSE(overview->HasPicture(30)) << "the last view lies far below the window";

  // Scrolled to the end (End chooses the last view and brings it into sight), it comes.
  QTest::keyClick(overview.get(), Qt::Key_End);
  WaitForPictures(*overview, {30});
  EXPECT_TRUE(chosen_.empty());
}

// A short album on a large screen fills the window with larger pictures; every view stays in sight.
TEST_F(OverviewTest, AShortAlbumUsesTheScreen) {
  const std::filesystem::path album = Write(BookOfPages(14), "fourteen.ebk");
  for (const QSize screen : {QSize(2560, 1440), QSize(1920, 1080), QSize(1366, 768)}) {
    photoview::Overview overview(album, 14, 0, bookview::ScreenSize{screen.width(), screen.height()},
                                 QRect(QPoint(0, 0), screen));
    overview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overview));
    ASSERT_EQ(overview.ViewCount(), 8);
    const QRect window = overview.rect();
    QRect used;
    for (int view = 0; view < overview.ViewCount(); ++view) {
      EXPECT_TRUE(window.contains(overview.CellRect(view))) << screen.width() << " view " << view;
      used |= overview.CellRect(view);
    }
    EXPECT_GT(used.width() * used.height(), window.width() * window.height() / 2)
        << screen.width() << ": the views cover more than half the window";
    EXPECT_GE(overview.PictureSize().width(), 220);
  }
  // A long album keeps the smallest pictures and scrolls.
  EXPECT_EQ(photoview::OverviewPictureSize(QSize(800, 500), 31), QSize(220, 150));
  EXPECT_EQ(photoview::OverviewPictureSize(QSize(2560, 1440), 1), QSize(660, 450)) << "at most three times";
}

TEST_F(OverviewTest, TheBooksViewIsChosenFirstAndTheKeysGoToAnother) {
  auto overview = Open(5);
  EXPECT_EQ(overview->Chosen(), 5);
  QTest::keyClick(overview.get(), Qt::Key_Right);
  EXPECT_EQ(overview->Chosen(), 6);
  QTest::keyClick(overview.get(), Qt::Key_Down);
  EXPECT_EQ(overview->Chosen(), 6 + overview->Columns());
  QTest::keyClick(overview.get(), Qt::Key_Home);
  QTest::keyClick(overview.get(), Qt::Key_Left);
  EXPECT_EQ(overview->Chosen(), 0) << "held at the first view";
  QTest::keyClick(overview.get(), Qt::Key_Right);
  QTest::keyClick(overview.get(), Qt::Key_Right);
  QTest::keyClick(overview.get(), Qt::Key_Return);
  EXPECT_EQ(chosen_, std::vector<int>{3}) << "view 2 is pages 3 and 4";
  EXPECT_FALSE(overview->isVisible());
}

TEST_F(OverviewTest, AClickGoesToTheViewAndEscapeClosesWithoutChoosing) {
  auto overview = Open(0);
  QWidget* grid = overview->findChild<QScrollArea*>()->widget();
  QTest::mouseClick(grid, Qt::LeftButton, {}, overview->CellRect(1).center());
  EXPECT_EQ(chosen_, std::vector<int>{1});
  EXPECT_FALSE(overview->isVisible());

  overview = Open(30);
  QTest::keyClick(overview.get(), Qt::Key_Escape);
  EXPECT_FALSE(overview->isVisible());
  EXPECT_EQ(chosen_, std::vector<int>{1});
}

TEST(OverviewViews, TheViewOfAPage) {
  const auto views = bookview::AllViews(14);
  EXPECT_EQ(photoview::Overview::ViewOfPage(views, 0), 0);
  EXPECT_EQ(photoview::Overview::ViewOfPage(views, 1), 1);
  EXPECT_EQ(photoview::Overview::ViewOfPage(views, 2), 1);
  EXPECT_EQ(photoview::Overview::ViewOfPage(views, 12), 6);
  EXPECT_EQ(photoview::Overview::ViewOfPage(views, 13), 7);
}

}  // namespace
}  // namespace phototest
