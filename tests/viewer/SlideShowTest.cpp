// The slide show through the real windows: the pages its steps show, how it places their objects
// on the screen, the random styles, the ways to end it, and the book as it is left afterwards.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

#include "TurnFixture.h"
#include "album/FlashControlData.h"
#include "album/PageFlash.h"
#include "gfx/Jpeg.h"
#include "pageobjects/PageFlash.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/TempFolder.h"
#include "slideshow/GroundImage.h"
#include "slideshow/PauseMark.h"
#include "slideshow/PreviewForm.h"
#include "support/BookAlbums.h"
#include "support/MouseInput.h"
#include "viewer/ContextMenu.h"
#include "viewer/SpeedButton.h"

namespace viewertest {
namespace {

// What one step of the show put on the screen.
struct ShownPage {
  std::vector<std::string> names;
  std::vector<QRect> geometries;
  std::vector<int> styles;  // of the pictures, after the show chose random ones
};

ShownPage Snapshot(const slideshow::TfrmPreview& show) {
  ShownPage page;
  for (const pageobjects::PageObject* object : show.SlideObjects()) {
    page.names.push_back(object->objectName().toStdString());
    page.geometries.push_back(object->geometry());
    if (const auto* image = qobject_cast<const pageobjects::TPageImage*>(object))
      page.styles.push_back(image->Style());
  }
  return page;
}

// The page a step showed, by the number in its picture's name ("Picture7" -> 7); 0 for none.
int PageOf(const ShownPage& page) {
  for (const std::string& name : page.names)
    if (name.rfind("Picture", 0) == 0) return std::stoi(name.substr(7));
  return 0;
}

album::RecordContent PictureOfSize(const std::string& name, int width, int height, int style = 1) {
  album::TPageImage image;
  image.Name = name;
  image.Left = 0;
  image.Top = 38;
  image.Width = 633;
  image.Height = 500;
  image.Stretch = true;
  image.Style = static_cast<uint8_t>(style);
  image.Picture =
      album::Picture(gfx::EncodeJpeg(gfx::Bitmap(width, height, gfx::MakePixel(30, 90, 200)), 80));
  return album::MakeRecord(album::TObjectType::otImage, image);
}

class SlideShowTest : public TurnTest {
 protected:
  // Starts the show with `start` and records every page it shows. Once `pages` pages are on show
  // `end` runs from the event loop (by default the menu item "结束幻灯放映"); a show still open
  // after two minutes is closed and the test fails. The show's timer ticks every millisecond and its
  // transitions take no real time.
  std::vector<ShownPage> RunShow(viewer::TfrmMain& window, const std::function<void()>& start, size_t pages,
                                 std::function<void(slideshow::TfrmPreview&)> end = {},
                                 transitions::Clock* clock = nullptr) {
    if (clock == nullptr) clock = &clock_;
    std::vector<ShownPage> shown;
    bool timedOut = false;
    opened_.clear();
    const auto connection = QObject::connect(&window, &viewer::TfrmMain::SlideShowOpening, [&](auto* show) {
      ++showsOpened_;
      showGeometry_ = show->geometry();
      openedInterval_ = show->Timer1()->isActive() ? show->Timer1()->interval() : 0;
      show->SetClock(*clock);
      if (show->Timer1()->isActive()) show->Timer1()->setInterval(1);
      QObject::connect(show, &slideshow::TfrmPreview::SlidePageShown, show, [&, show] {
        if (shown.size() == pages) return;  // the ending is under way
        shown.push_back(Snapshot(*show));
        styleBagSize_ = show->StyleBag().Styles().size();
        if (shown.size() == pages) {
          // The page on show stays while it is looked at: no more ticks, and requests already
          // made are answered first.
          show->SetSlideInterval(0);
          QTimer::singleShot(0, show, [show, end] {
            QCoreApplication::sendPostedEvents();
            end ? end(*show) : show->N1()->trigger();
          });
        }
      });
      QTimer::singleShot(120000, show, [show, &timedOut] {
        timedOut = true;
        show->close();
      });
    });
    start();
    QObject::disconnect(connection);
    EXPECT_FALSE(timedOut) << "the show did not end";
    EXPECT_EQ(window.ActiveSlideShow(), nullptr);
    return shown;
  }

  static std::vector<int> Pages(const std::vector<ShownPage>& shown) {
    std::vector<int> pages;
    for (const ShownPage& page : shown) pages.push_back(PageOf(page));
    return pages;
  }

  int showsOpened_ = 0;
  int openedInterval_ = 0;  // Timer1's interval when the show opened; 0 when it did not run
  QRect showGeometry_;
  size_t styleBagSize_ = 0;
};

TEST_F(SlideShowTest, StepsCycleTheInnerPagesFromWhereTheBookIs) {
  struct Case {
    const char* name;
    std::function<void(viewer::TfrmMain&)> before;
    std::vector<int> pages;
  };
  const auto rightHalf = [](viewer::TfrmMain& w) {
    const QRect frame = w.frameGeometry();
    w.popProperty().popPropertyPopup(QPoint(frame.left() + frame.width() * 3 / 4, frame.top() + 10));
  };
  const Case cases[] = {
      {"page 2, left half", [](viewer::TfrmMain&) {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}},
      {"page 2, right half", rightHalf, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}},
      {"back cover, right half",
       [&](viewer::TfrmMain& w) {
         w.N19Click();
         rightHalf(w);
       },
       {1, 2, 3}},
      {"back cover, left half", [](viewer::TfrmMain& w) { w.N19Click(); }, {1, 2, 3}},
      {"front cover", [](viewer::TfrmMain& w) { w.N18Click(); }, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    album::AlbumContent content = MakeAlbum(14);
    content.header.settings.AutoTurn = 0;
    auto window = Open(content, "steps.ebk");
    c.before(*window);
    const auto shown = RunShow(
        *window, [&] { window->N13Click(); }, c.pages.size());
    EXPECT_EQ(Pages(shown), c.pages);
  }
  EXPECT_EQ(showGeometry_, QRect(0, 0, 1366, 768)) << "the show covers the screen";
}

// A page over the memory budget of its objects shows what fits, is reported, and the show goes on;
// the next page starts with the whole budget.
TEST_F(SlideShowTest, APageOverTheMemoryBudgetIsPassedOverAndReportedAfterTheShow) {
  album::AlbumContent content = MakeAlbum(4);
  content.header.settings.AutoTurn = 0;
  for (int i = 0; i < 50; ++i) {
    album::TPageImage big;
    big.Name = "Big" + std::to_string(i);
    big.Width = 8192;
    big.Height = 8192;
    big.Stretch = true;
    big.Picture = album::Picture(gfx::EncodeJpeg(gfx::Bitmap(64, 48, gfx::MakePixel(30, 90, 200)), 80));
    content.pages[2].records.push_back(album::MakeRecord(album::TObjectType::otImage, big));
  }
  auto window = Open(content, "slide-budget.ebk");
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 2,
      [&](slideshow::TfrmPreview& show) {
        EXPECT_TRUE(messages_.empty()) << "no box over the show";
        show.close();
      });
  EXPECT_EQ(Pages(shown), (std::vector<int>{2, 1})) << "page 2 shows the picture that fits";
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("第 2 页"))) << messages_[0].text.toStdString();
  EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("128 MB"))) << messages_[0].text.toStdString();
}

TEST_F(SlideShowTest, TheIntervalIsInSecondsAndWithoutOneOnlyTheActivationSteps) {
  struct Case {
    int seconds;
    int intervalMs;  // 0: the timer does not run
  };
  for (const Case& c : {Case{7, 7000}, Case{1, 1000}, Case{0, 0}}) {
    SCOPED_TRACE(c.seconds);
    album::AlbumContent content = MakeAlbum(14);
    content.header.settings.AutoTurn = 0;
    content.header.settings.SlideInterval = c.seconds;
    auto window = Open(content, "interval.ebk");
    openedInterval_ = -1;
    const auto shown = RunShow(
        *window, [&] { window->N13Click(); }, 1);
    EXPECT_EQ(openedInterval_, c.intervalMs);
    EXPECT_EQ(Pages(shown), std::vector<int>{2}) << "the activation showed the first page";
  }
  // Without a timer nothing more is shown, however long the page stays.
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.header.settings.SlideInterval = 0;
  auto window = Open(content, "interval0.ebk");
  std::vector<int> pages;
  RunShow(
      *window, [&] { window->N13Click(); }, 1,
      [&](slideshow::TfrmPreview& show) {
        EXPECT_FALSE(show.Timer1()->isActive()) << "no tick will come";
        pages = Pages({Snapshot(show)});
        show.close();
      });
  EXPECT_EQ(pages, std::vector<int>{2});
}

// A page covered by one picture with a caption at (10, 540), and a page with one picture of
// 2000 x 1000 only, on desktops where the book has Scale above, at and below 100. The expected
// rectangles are worked out by hand: the page panel at its design size (673 x 599 pages less 3 %
// margins: 633 x 563; 800 x 700 pages: 752 x 658) fills the screen's height, centred.
TEST_F(SlideShowTest, ThePageFillsTheScreenHeightCentredOnEveryScreen) {
  struct Case {
    const char* name;
    viewer::DesktopMetrics desktop;
    int pageWidth, pageHeight;
    int bookScale;
    QRect picture;
    QPoint label;
    QRect lonePicture;
  };
  const Case cases[] = {
      // 768 / 563: the page 863 wide at (1024 - 863) div 2 = 80; the caption at 14 + 80, 737.
      {"1024 x 768", kNarrowDesktop, 673, 599, 75, QRect(80, 0, 863, 768), QPoint(94, 737),
       QRect(0, 128, 1024, 512)},
      // The same page on a wider screen: (1366 - 863) div 2 = 251.
      {"1366 x 768", kWideDesktop, 673, 599, 100, QRect(251, 0, 863, 768), QPoint(265, 737),
       QRect(0, 42, 1366, 683)},
      // 768 / 658: the page 878 wide at 244.
      {"1366 x 768, large pages", kWideDesktop, 800, 700, 84, QRect(244, 0, 878, 768), QPoint(256, 630),
       QRect(0, 42, 1366, 683)},
      // 1080 / 563: 1214 wide at 353, the caption at 19 + 353, 1036.
      {"1920 x 1080",
       {gfx::Rect{0, 0, 1920, 1040}, 1920, 1080},
       673,
       599,
       141,
       QRect(353, 0, 1214, 1080),
       QPoint(372, 1036),
       QRect(0, 60, 1920, 960)},
      // 1440 / 563: 1619 wide at 470; the lone picture fits and keeps its own size.
      {"2560 x 1440",
       {gfx::Rect{0, 0, 2560, 1400}, 2560, 1440},
       673,
       599,
       189,
       QRect(470, 0, 1619, 1440),
       QPoint(496, 1381),
       QRect(280, 220, 2000, 1000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    album::AlbumContent content = MakeAlbum(14);
    content.header.settings.AutoTurn = 0;
    for (album::PageContent& page : content.pages) {
      page.record.PageWidth = c.pageWidth;
      page.record.PageHeight = c.pageHeight;
    }
    const int panelWidth = c.pageWidth == 673 ? 633 : 752;
    const int panelHeight = c.pageWidth == 673 ? 563 : 658;
    content.pages[1].records = {PictureRecord("Picture1", 0, 0, panelWidth, panelHeight),
                                LabelRecord("Label1", "", 10, 540)};
    content.pages[2].records = {PictureOfSize("Picture2", 2000, 1000)};
    auto window = Open(content, "screens.ebk", c.desktop);
    window->N18Click();  // from the front cover: pages 1, 2
    ASSERT_EQ(window->Scale(), c.bookScale);
    const auto shown = RunShow(
        *window, [&] { window->N13Click(); }, 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(showGeometry_, QRect(0, 0, c.desktop.screenWidth, c.desktop.screenHeight));
    ASSERT_EQ(shown[0].geometries.size(), 2u);
    EXPECT_EQ(shown[0].geometries[0], c.picture);
    EXPECT_EQ(shown[0].geometries[1], QRect(c.label, QSize(300, 40))) << "the caption keeps its size";
    EXPECT_EQ(shown[1].geometries, std::vector<QRect>{c.lonePicture}) << "a lone picture: own size, centred";
  }
}

TEST_F(SlideShowTest, ALonePictureKeepsItsOwnSizeAndAPageWithoutObjectsShowsTheBackground) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[1].records = {PictureOfSize("Picture1", 300, 200)};
  content.pages[2].records.clear();
  auto window = Open(content, "placement.ebk");
  window->N18Click();
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 2);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].geometries, std::vector<QRect>{QRect(533, 284, 300, 200)}) << "own size, centred";
  EXPECT_TRUE(shown[1].names.empty());
}

TEST_F(SlideShowTest, RandomStylesComeFromABagOfAllStylesAndStoredStylesStay) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[5].records = {PictureOfSize("Picture5", 64, 48, 51)};
  auto window = Open(content, "styles.ebk");
  window->N18Click();
  // 12 pages a cycle, one of them stored with style 51: 171 draws from the bag take 187 steps.
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 187);
  std::vector<int> drawn;
  for (const ShownPage& page : shown) {
    ASSERT_EQ(page.styles.size(), 1u);
    if (PageOf(page) == 5) {
      EXPECT_EQ(page.styles[0], 51);
    } else {
      drawn.push_back(page.styles[0]);
    }
  }
  ASSERT_EQ(drawn.size(), 171u);
  const std::set<int> firstCycle(drawn.begin(), drawn.begin() + 170);
  EXPECT_EQ(firstCycle.size(), 170u) << "170 different styles before the bag is refilled";
  EXPECT_GE(*firstCycle.begin(), 1);
  EXPECT_LE(*firstCycle.rbegin(), 171);
  EXPECT_EQ(styleBagSize_, 170u) << "the 171st draw came from a refilled bag";
}

TEST_F(SlideShowTest, EachTriggerEndsTheShowAndLeavesTheBookAsItWas) {
  struct Case {
    const char* name;
    std::function<void(viewer::TfrmMain&)> start;
    std::function<void(slideshow::TfrmPreview&)> end;
  };
  const auto picture = [](slideshow::TfrmPreview& show) { return show.SlideObjects().at(0); };
  const Case cases[] = {
      // A Flash movie takes every key for itself: Esc reaches the show before it.
      {"Esc on a Flash movie with the focus", [](viewer::TfrmMain& w) { w.btnPreview()->click(); },
       [&](slideshow::TfrmPreview& show) {
         QWidget* movie = show.SlideObjects().at(1);
         ASSERT_NE(qobject_cast<pageobjects::TPageFlash*>(movie), nullptr);
         movie->setFocus();
         QTest::keyClick(movie, Qt::Key_A);
         QTest::mouseClick(&show, Qt::LeftButton, {}, QPoint(3, 3));
         ASSERT_TRUE(show.isVisible()) << "other keys and clicks do nothing";
         // The movie keeps the right button: no menu opens over it.
         QTest::mouseClick(movie, Qt::RightButton, {}, QPoint(5, 5));
         RunQueuedCalls();
         EXPECT_FALSE(show.PopupMenu1()->isVisible()) << "a right click on a movie opens no menu";
         QTest::keyClick(movie, Qt::Key_Escape);
       }},
      {"double-click on the background", [](viewer::TfrmMain& w) { w.popProperty().N13->trigger(); },
       [](slideshow::TfrmPreview& show) { testsupport::DoubleClick(&show, Qt::LeftButton, QPoint(3, 3)); }},
      {"double-click on a picture", [](viewer::TfrmMain& w) { w.N13Click(); },
       [&](slideshow::TfrmPreview& show) {
         testsupport::DoubleClick(picture(show), Qt::LeftButton, QPoint(5, 5));
       }},
      {"the menu item", [](viewer::TfrmMain& w) { w.N13Click(); },
       [](slideshow::TfrmPreview& show) {
         QTest::mouseClick(&show, Qt::RightButton, {}, QPoint(3, 3));
         ASSERT_TRUE(QTest::qWaitFor([&] { return show.PopupMenu1()->isVisible(); }, 30000));
         ASSERT_EQ(show.PopupMenu1()->actions(), QList<QAction*>{show.N1()});
         EXPECT_EQ(show.N1()->text(), QStringLiteral("结束幻灯放映"));
         show.N1()->trigger();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    album::AlbumContent content = MakeAlbum(14);
    content.header.settings.AutoTurn = 0;
    for (int page = 1; page <= 12; ++page) {
      album::TPageFlash flash;
      flash.Name = "Movie" + std::to_string(page);
      flash.Left = 320;
      flash.Width = 100;
      flash.Height = 100;
      for (const auto& r : album::MakeFlashRecords(flash, std::vector<uint8_t>{'F', 'W', 'S'}))
        content.pages[static_cast<size_t>(page)].records.push_back(r);
    }
    auto window = Open(content, "end.ebk");
    window->mnuAutoClick();  // on, and one turn: 3-4
    ASSERT_TRUE(window->Timer1()->isActive());
    const std::vector<std::string> objectsBefore = ObjectNames(*window);
    const QString captionsBefore = window->lblLeft()->text() + window->lblRight()->text();
    const int opened = showsOpened_;
    const auto shown = RunShow(
        *window, [&] { c.start(*window); }, 2, c.end);
    EXPECT_EQ(showsOpened_, opened + 1);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(window->CurrentPage(), 4);
    EXPECT_EQ(ObjectNames(*window), objectsBefore);
    EXPECT_EQ(window->lblLeft()->text() + window->lblRight()->text(), captionsBefore);
    EXPECT_FALSE(window->popProperty().mnuAuto->isChecked());
    EXPECT_FALSE(window->chkAuto()->isChecked());
    EXPECT_FALSE(window->Timer1()->isActive()) << "automatic turning stays off";
  }
}

TEST_F(SlideShowTest, ObjectsFollowNoLinksAndMoviesGoToThePrivateFolder) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  // Page links on a picture and a label (a Flash movie never follows links anyway), and a web link.
  album::RecordContent linkedPicture = PictureRecord("Picture1", 0, 38, 300, 250);
  {
    album::TPageImage image;
    image.Name = "Picture1";
    image.Top = 38;
    image.Width = 300;
    image.Height = 250;
    image.URL = "7";
    image.Picture = album::Picture(gfx::EncodeJpeg(gfx::Bitmap(64, 48, gfx::MakePixel(1, 2, 3)), 80));
    linkedPicture = album::MakeRecord(album::TObjectType::otImage, image);
  }
  content.pages[1].records = {linkedPicture, LabelRecord("Page", "7", 10, 300),
                              LabelRecord("Web", "http://example.org/")};
  {
    album::TPageFlash flash;
    flash.Name = "Movie1";
    flash.Left = 320;
    flash.Width = 200;
    flash.Height = 150;
    flash.URL = "7";
    flash.ControlData = album::MakeFlashControlData(u"C:\\movies\\intro.spl");
    for (const auto& r : album::MakeFlashRecords(flash, std::vector<uint8_t>{'F', 'W', 'S', 9, 1, 2, 3}))
      content.pages[1].records.push_back(r);
  }
  content.header.settings.SlideInterval = 0;  // page 1 stays on show while it is clicked
  auto window = Open(content, "nolinks.ebk");
  window->N18Click();
  std::filesystem::path movie;
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 1,
      [&](slideshow::TfrmPreview& show) {
        const auto objects = show.SlideObjects();
        ASSERT_EQ(objects.size(), 4u);
        for (pageobjects::PageObject* object : objects) {
          EXPECT_NE(object->cursor().shape(), Qt::PointingHandCursor)
              << "a link that goes nowhere shows no hand";
          QTest::mouseClick(object, Qt::LeftButton, {}, QPoint(5, 5));
          RunPostedEvents();
        }
        const auto* flash = qobject_cast<const pageobjects::TPageFlash*>(objects[3]);
        ASSERT_NE(flash, nullptr);
        movie = flash->Movie();
        EXPECT_EQ(pageobjects::FileSizeOf(movie), 7);
        show.close();
      });
  EXPECT_EQ(movie.parent_path(), pageobjects::TempFolder()) << "not the bare temporary directory";
  EXPECT_EQ(movie.extension(), ".spl");
  EXPECT_FALSE(std::filesystem::exists(movie)) << "removed with its object";
  EXPECT_TRUE(opened_.empty()) << "no web address was opened";
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(ViewOf(*window), "front") << "no page link was followed";
}

TEST_F(SlideShowTest, AFailingPageIsReportedOnceAndTheShowGoesOnWithoutSkipping) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[2].records = {album::RecordContent{"otImage", {'T', 'P', 'F', '0', 0xFF}}};
  auto window = Open(content, "malformed.ebk");
  window->N18Click();
  messages_.clear();
  // Twice round: the broken page is reported the first time only and skipped the second.
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 22);
  EXPECT_EQ(Pages(shown),
            (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("第 2 页"))) << messages_[0].text.toStdString();
}

TEST_F(SlideShowTest, ABookWithNothingToShowDoesNotTrapTheUser) {
  struct Case {
    const char* name;
    int pageCount;
    bool broken;     // every inner page fails to read
    bool showOpens;  // a book of covers only opens no show at all
  };
  const Case cases[] = {
      {"front cover only", 1, false, false},
      {"covers only", 2, false, false},
      {"every inner page broken", 5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    album::AlbumContent content = MakeAlbum(c.pageCount);
    content.header.settings.AutoTurn = 0;
    if (c.broken)
      for (int page = 1; page < c.pageCount - 1; ++page)
        content.pages[static_cast<size_t>(page)].records = {
            album::RecordContent{"otImage", {'T', 'P', 'F', '0', 0xFF}}};
    auto window = Open(content, "nothing.ebk");
    window->N18Click();
    messages_.clear();
    const int opened = showsOpened_;
    const auto shown = RunShow(
        *window, [&] { window->N13Click(); }, 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(showsOpened_, opened + (c.showOpens ? 1 : 0));
    ASSERT_EQ(messages_.size(), 1u) << "one message, not one for each step";
    const QString& text = messages_[0].text;
    EXPECT_TRUE(text.startsWith(slideshow::NoShowablePageText())) << text.toStdString();
    for (int page = 1; c.broken && page < c.pageCount - 1; ++page)
      EXPECT_TRUE(text.contains(QStringLiteral("第 %1 页").arg(page))) << text.toStdString();
    EXPECT_EQ(ViewOf(*window), "front");
  }
}

// A damaged page raises no box over the show, which goes on past it, and a damaged picture of a
// page is left out while the page's other pictures show; the reader is told once the show ends.
TEST_F(SlideShowTest, DamageIsToldAfterTheShowNotOverIt) {
  album::AlbumContent content = MakeAlbum(6);
  content.header.settings.AutoTurn = 0;
  content.pages[1].records = {album::RecordContent{"otImage", {'T', 'P', 'F', '0', 0xFF}}};
  content.pages[2].records.push_back(
      testsupport::PictureRecord("Torn", 10, 10, 200, 150, testsupport::DamagedJpeg(400, 300)));
  auto window = Open(content, "damaged-show.ebk");
  window->N18Click();
  messages_.clear();
  viewer::SetMessageReporter({});  // real boxes: none may open while the show runs
  int boxesDuringShow = 0;
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 3,
      [&](slideshow::TfrmPreview& show) {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible()) ++boxesDuringShow;
        viewer::SetMessageReporter([this](viewer::MessageIcon icon, const QString& text) {
          messages_.push_back(Message{icon, text});
        });
        show.close();
      });
  EXPECT_EQ(boxesDuringShow, 0);
  EXPECT_EQ(Pages(shown), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(shown[0].names, std::vector<std::string>{"Picture2"}) << "without the damaged picture";
  ASSERT_EQ(messages_.size(), 1u) << "told once, when the show has ended";
  for (const QString& part : {QStringLiteral("第 1 页"), QStringLiteral("第 2 页"), QStringLiteral("“Torn”")})
    EXPECT_TRUE(messages_[0].text.contains(part)) << messages_[0].text.toStdString();
}

// A clock on which each wait of a reveal is instant, and a chosen call lets something happen.
// With slow frames every frame takes 100 ms, longer than its delay, so that no wait comes at all.
class ScriptedClock final : public transitions::Clock {
 public:
  uint32_t Tick() override {
    if (slowFrames) {
      now_ += 100;
      Count();
    }
    return now_;
  }
  void WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) override {
    Count();
    if (interrupted && interrupted()) return;
    if (transitions::TicksBetween(now_, deadline) > 0) now_ = deadline;
  }
  bool slowFrames = false;
  int calls = 0;
  int atCall = -1;
  std::function<void()> action;

 private:
  void Count() {
    if (++calls == atCall && action) action();
  }
  uint32_t now_ = 0;
};

// Ending (or changing pages) in the middle of a reveal: the event arrives while the first of two
// pictures is being revealed (a reveal takes 24 waits), and takes effect there.
TEST_F(SlideShowTest, EndingAndTurningCutTheRevealShort) {
  struct Case {
    const char* name;
    std::function<void(slideshow::TfrmPreview&)> act;
    std::vector<int> pages;  // shown after the act
    bool ends;
    bool slowFrames = false;
  };
  const auto post = [](slideshow::TfrmPreview& show, QEvent* event) {
    QCoreApplication::postEvent(&show, event);
  };
  const Case cases[] = {
      {"Esc",
       [&](auto& show) { post(show, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier)); },
       {},
       true},
      {"a double-click",
       [&](auto& show) {
         post(show, new QMouseEvent(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier));
       },
       {},
       true},
      {"the menu item",
       [](auto& show) { QTimer::singleShot(0, &show, [&show] { show.N1()->trigger(); }); },
       {},
       true},
      {"Right",
       [&](auto& show) { post(show, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier)); },
       {1, 2},
       false},
      {"Left",
       [&](auto& show) { post(show, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier)); },
       {1, 12},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    album::AlbumContent content = MakeAlbum(14);
    content.header.settings.AutoTurn = 0;
    content.header.settings.SlideInterval = 0;
    content.pages[1].records = {PictureRecord("Picture1", 0, 38, 300, 250),
                                PictureRecord("Second", 320, 38, 300, 250)};
    auto window = Open(content, "cut.ebk");
    window->N18Click();
    const std::vector<std::string> objectsBefore = ObjectNames(*window);
    ScriptedClock clock;
    slideshow::TfrmPreview* running = nullptr;
    std::vector<int> requested;
    const auto watch = QObject::connect(window.get(), &viewer::TfrmMain::SlideShowOpening, [&](auto* show) {
      running = show;
      clock.slowFrames = c.slowFrames;
      clock.atCall = 3;
      clock.action = [&] { c.act(*running); };
    });
    int secondMade = 0;
    const auto shown = RunShow(
        *window, [&] { window->N13Click(); }, c.ends ? 99 : 2,
        [](slideshow::TfrmPreview& show) { show.close(); }, &clock);
    QObject::disconnect(watch);
    for (const ShownPage& page : shown) {
      requested.push_back(PageOf(page));
      secondMade += std::count(page.names.begin(), page.names.end(), "Second");
    }
    if (c.ends) {
      EXPECT_TRUE(shown.empty()) << "the page was left unfinished";
      // A reveal takes 24 waits (or 10 slow frames of two ticks each); it stopped where the event came.
      EXPECT_LE(clock.calls, 5);
    } else {
      EXPECT_EQ(requested, c.pages);
      EXPECT_EQ(secondMade, 0) << "the rest of the page gave way to the next";
    }
    EXPECT_EQ(ObjectNames(*window), objectsBefore) << "the book is as it was";
    EXPECT_EQ(ViewOf(*window), "front");
  }
}

// The keys of a slide show, the pause mark, the show taking the keyboard.
TEST_F(SlideShowTest, KeysTurnPagesAndSpacePauses) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.header.settings.SlideInterval = 1000;  // no tick comes while the keys are pressed
  auto window = Open(content, "keys.ebk");
  struct Press {
    int key;
    int page;  // shown after it
  };
  const std::vector<Press> presses = {{Qt::Key_Right, 3},  {Qt::Key_PageDown, 4}, {Qt::Key_Left, 3},
                                      {Qt::Key_PageUp, 2}, {Qt::Key_Left, 1},     {Qt::Key_Left, 12},
                                      {Qt::Key_Right, 1}};
  std::vector<int> pages;
  bool tookTheKeyboard = false;
  bool pausedRight = false;
  bool resumedRight = false;
  slideshow::TfrmPreview* running = nullptr;
  size_t next = 0;
  const auto watch = QObject::connect(window.get(), &viewer::TfrmMain::SlideShowOpening, [&](auto* show) {
    running = show;
    show->SetClock(clock_);
    QObject::connect(show, &slideshow::TfrmPreview::SlidePageShown, show, [&, show] {
      pages.push_back(PageOf({Snapshot(*show)}));
      QTimer::singleShot(0, show, [&, show] {
        if (next == 0)
          tookTheKeyboard = QApplication::activeWindow() == show && QApplication::focusWidget() != nullptr &&
                            QApplication::focusWidget()->window() == show;
        if (next < presses.size()) {
          QTest::keyClick(show, static_cast<Qt::Key>(presses[next++].key));
          return;
        }
        QTest::keyClick(show, Qt::Key_Space);
        pausedRight = show->Paused() && !show->Timer1()->isActive() && show->PauseMarkWidget()->isVisible();
        QTest::keyClick(show, Qt::Key_Space);
        resumedRight = !show->Paused() && show->Timer1()->isActive() &&
                       !show->PauseMarkWidget()->isVisible() && show->Timer1()->interval() == 1000000;
        QTest::keyClick(show, Qt::Key_Escape);
      });
    });
  });
  window->N13Click();
  QObject::disconnect(watch);
  std::vector<int> expected{2};
  for (const Press& p : presses) expected.push_back(p.page);
  EXPECT_EQ(pages, expected);
  EXPECT_TRUE(tookTheKeyboard);
  EXPECT_TRUE(pausedRight);
  EXPECT_TRUE(resumedRight);
  EXPECT_EQ(window->ActiveSlideShow(), nullptr);
}

// The timer counts again from a key's page change. The test waits until more than half of a
// 2 s interval has passed; after Right the whole interval lies ahead again.
TEST_F(SlideShowTest, AKeysPageChangeRestartsTheInterval) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.header.settings.SlideInterval = 2;
  auto window = Open(content, "restart.ebk");
  bool halfGone = false;
  int remainingAfter = 0;
  bool done = false;
  const auto watch = QObject::connect(window.get(), &viewer::TfrmMain::SlideShowOpening, [&](auto* show) {
    show->SetClock(clock_);
    QObject::connect(show, &slideshow::TfrmPreview::SlidePageShown, show, [&, show] {
      if (done) return;
      done = true;
      QTimer::singleShot(0, show, [&, show] {
        halfGone = QTest::qWaitFor([&] { return show->Timer1()->remainingTime() < 1000; }, 10000);
        QTest::keyClick(show, Qt::Key_Right);
        remainingAfter = show->Timer1()->remainingTime();
        show->close();
      });
    });
  });
  window->N13Click();
  QObject::disconnect(watch);
  ASSERT_TRUE(halfGone);
  EXPECT_GT(remainingAfter, 1000);
}

TEST_F(SlideShowTest, ThePointerHidesWhenStillAndComesBackWhenMoved) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.header.settings.SlideInterval = 0;
  auto window = Open(content, "pointer.ebk");
  bool hid = false, cameBack = false, restarted = false;
  int idleMs = 0;
  RunShow(
      *window, [&] { window->N13Click(); }, 1,
      [&](slideshow::TfrmPreview& show) {
        QTimer* timer = show.PointerTimer();
        idleMs = timer->interval();
        timer->start(1);  // the two seconds pass at once
        hid = QTest::qWaitFor([&] { return show.cursor().shape() == Qt::BlankCursor; }, 5000);
        QWidget* picture = show.SlideObjects().at(0);
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), picture->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        cameBack = show.cursor().shape() != Qt::BlankCursor;
        restarted = timer->isActive();
        show.close();
      });
  EXPECT_EQ(idleMs, 2000);
  EXPECT_TRUE(hid);
  EXPECT_TRUE(cameBack);
  EXPECT_TRUE(restarted);
}

// The background picture of the album fills the show, scaled smoothly: a picture black on its
// left half and white on its right.
TEST_F(SlideShowTest, TheBackgroundPictureFillsTheShowSmoothly) {
  gfx::Bitmap halves(64, 16, gfx::MakePixel(0, 0, 0));
  for (int y = 0; y < 16; ++y)
    for (int x = 32; x < 64; ++x) halves.Set(x, y, gfx::MakePixel(255, 255, 255));
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.header.settings.SlideInterval = 0;
  content.header.pictures[5] = gfx::EncodeJpeg(halves, 95);
  content.pages[1].records.clear();
  auto window = Open(content, "ground.ebk");
  window->N18Click();
  QImage ground;
  RunShow(
      *window, [&] { window->N13Click(); }, 1,
      [&](slideshow::TfrmPreview& show) {
        ground = show.findChild<QWidget*>(QStringLiteral("imgGround"))->grab().toImage();
        show.close();
      });
  ASSERT_EQ(ground.size(), QSize(1366, 768));
  EXPECT_LT(qGray(ground.pixel(300, 400)), 30) << "the black half";
  EXPECT_GT(qGray(ground.pixel(1066, 400)), 225) << "the white half";

  // Smoothly: between two pixels stretched wide lie the shades between them.
  slideshow::TGroundImage image(nullptr);
  gfx::Bitmap pair(2, 1, gfx::MakePixel(0, 0, 0));
  pair.Set(1, 0, gfx::MakePixel(255, 255, 255));
  image.SetPicture(pair);
  image.resize(200, 10);
  const QImage stretched = image.grab().toImage();
  const int middle = qGray(stretched.pixel(100, 5));
  EXPECT_GT(middle, 60);
  EXPECT_LT(middle, 195);
}

// On a screen of two device pixels per pixel a lone picture is shown at its own size in device
// pixels: half its size in window pixels, filled by the whole picture.
TEST_F(SlideShowTest, ALonePictureIsShownAtItsOwnSizeInDevicePixels) {
  album::PageContent page;
  page.record = album::TPageRecord{673, 599, album::kInnerPageKind, {}};
  album::TPageImage picture;
  picture.Name = "Picture1";
  picture.Width = 633;
  picture.Height = 500;
  picture.Stretch = false;  // the show stretches it over the control itself
  picture.Picture = album::Picture(gfx::EncodeJpeg(gfx::Bitmap(800, 600, gfx::MakePixel(30, 90, 200)), 80));
  page.records = {album::MakeRecord(album::TObjectType::otImage, picture)};
  const std::vector<uint8_t> block = album::BuildPageBlock(page);
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    slideshow::TfrmPreview show;
    show.SetClock(clock_);
    show.SetSlideInterval(0);
    show.SetupSlideShow(nullptr, 1, 14, 633, 563, QRect(0, 0, 1366, 768), ratio);
    show.ShowSlidePage(block, 1);
    auto* image = qobject_cast<pageobjects::TPageImage*>(show.SlideObjects().at(0));
    ASSERT_NE(image, nullptr);
    const QSize size = ratio == 1.0 ? QSize(800, 600) : QSize(400, 300);
    EXPECT_EQ(image->geometry(), QRect(QPoint((1366 - size.width()) / 2, (768 - size.height()) / 2), size));
    EXPECT_EQ(image->PictureRect(), gfx::Rect::FromSize(0, 0, size.width(), size.height()));
  }
}

}  // namespace
}  // namespace viewertest
