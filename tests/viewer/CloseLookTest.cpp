// The closer look at a picture and the overview, opened from the book: what a double-click on
// each kind of object does, that the book rests while they are up, and going to a view.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "TurnFixture.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"
#include "photoview/Overview.h"
#include "photoview/PhotoView.h"
#include "support/MouseInput.h"
#include "viewer/ContextMenu.h"
#include "viewer/ReadingComforts.h"

namespace viewertest {
namespace {

class CloseLookTest : public TurnTest {
 protected:
  std::unique_ptr<viewer::TfrmMain> OpenActive(album::AlbumContent content, const std::string& name) {
    auto window = Open(content, name);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    RunPostedEvents();  // the first activation's own work runs from the event loop
    return window;
  }

  static viewer::ReadingComforts& Comforts(viewer::TfrmMain& window) {
    return *window.findChild<viewer::ReadingComforts*>();
  }

  template <class Kind>
  static Kind* ObjectOf(viewer::TfrmMain& window) {
    for (pageobjects::PageObject* object : window.PageObjects())
      if (auto* kind = qobject_cast<Kind*>(object)) return kind;
    return nullptr;
  }

  // Waits for the window opened from the event loop.
  template <class Window>
  static Window* WaitFor(std::function<Window*()> onShow) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return onShow() != nullptr && onShow()->isVisible(); }, 30000));
    return onShow();
  }
};

TEST_F(CloseLookTest, ADoubleClickOnAPictureOpensItAndTheBookRests) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[3].records.push_back(LabelRecord("Caption3", ""));
  auto window = OpenActive(content, "closer.ebk");
  window->GoToPage(3);
  const std::string spread = ViewOf(*window);
  viewer::ReadingComforts& comforts = Comforts(*window);

  // A label keeps today's double-click: no closer look.
  testsupport::DoubleClick(ObjectOf<pageobjects::TPageLabel>(*window), Qt::LeftButton, QPoint(3, 3));
  QTest::qWait(0);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(comforts.PhotoOnShow(), nullptr);

  auto* picture = ObjectOf<pageobjects::TPageImage>(*window);
  ASSERT_NE(picture, nullptr);
  const std::string name = picture->objectName().toStdString();
  testsupport::DoubleClick(picture, Qt::LeftButton, QPoint(20, 20));
  photoview::PhotoView* photo = WaitFor<photoview::PhotoView>([&] { return comforts.PhotoOnShow(); });
  ASSERT_NE(photo, nullptr);
  const int page = name == "Picture3" ? 3 : 4;
  EXPECT_EQ(photo->Picture(), (photoview::PictureRef{page, 0}));
  EXPECT_EQ(photo->PictureSize(), QSize(64, 48)) << "the picture as stored, not as the page shows it";
  EXPECT_EQ(photo->geometry(), QRect(0, 0, 1366, 728)) << "over the work area";
  EXPECT_EQ(ViewOf(*window), spread) << "the double-click moved nothing";

  // The book rests while the picture is up: the turning keys and the wheel reach nothing.
  EXPECT_FALSE(comforts.BookInSight());
  QTest::keyClick(window.get(), Qt::Key_Right);
  EXPECT_EQ(ViewOf(*window), spread);
  // In the picture, Right goes to the next picture of the album, not to the next spread.
  QTest::keyClick(photo, Qt::Key_Right);
  EXPECT_EQ(photo->Picture(), (photoview::PictureRef{page + 1, 0}));
  EXPECT_EQ(ViewOf(*window), spread);

  QPointer<QWidget> closing = photo;
  QTest::keyClick(photo, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 30000)) << "closed and gone";
  EXPECT_TRUE(comforts.BookInSight());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(CloseLookTest, AutomaticTurningRestsWhileAPictureIsOpen) {
  auto window = OpenActive(MakeAlbum(14), "resting.ebk");  // the album switches automatic turning on
  ASSERT_TRUE(window->Timer1()->isActive());
  viewer::ReadingComforts& comforts = Comforts(*window);
  comforts.OpenPhoto({window->CurrentPage(), 0});
  ASSERT_NE(comforts.PhotoOnShow(), nullptr);
  EXPECT_FALSE(window->Timer1()->isActive());
  comforts.PhotoOnShow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window->Timer1()->isActive());
}

TEST_F(CloseLookTest, GOpensTheOverviewAndAViewComesWithoutATurn) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  auto window = OpenActive(content, "overview.ebk");
  viewer::ReadingComforts& comforts = Comforts(*window);
  EXPECT_TRUE(window->popProperty().N15->menu()->actions().contains(comforts.OverviewItem()));

  QTest::keyClick(window.get(), Qt::Key_G);
  photoview::Overview* overview = comforts.OverviewOnShow();
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->ViewCount(), 8);
  EXPECT_EQ(overview->Chosen(), 1) << "the book shows pages 1 and 2";
  QTest::keyClick(window.get(), Qt::Key_Right);
  EXPECT_EQ(ViewOf(*window), Expected("1-2")) << "the book rests under the overview";

  animations_.clear();
  sounds_.clear();
  QTest::keyClick(overview, Qt::Key_End);
  QTest::keyClick(overview, Qt::Key_Left);
  QTest::keyClick(overview, Qt::Key_Return);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("11-12"));
  EXPECT_TRUE(animations_.empty()) << "no turn";
  EXPECT_TRUE(sounds_.empty());

  // The menu item opens it too, and Esc closes it leaving the book as it was.
  comforts.OverviewItem()->trigger();
  overview = comforts.OverviewOnShow();
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->Chosen(), 6);
  QTest::keyClick(overview, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("11-12"));
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace viewertest
