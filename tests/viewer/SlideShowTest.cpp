// The slide show through the real windows: the pages its steps show, how it places their objects
// on the screen, the random styles, the ways to end it, and the book as it is left afterwards.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <set>

#include "TurnFixture.h"
#include "album/FlashControlData.h"
#include "album/PageFlash.h"
#include "gfx/Jpeg.h"
#include "pageobjects/PageFlash.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/TempFolder.h"
#include "slideshow/PreviewForm.h"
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
  // after 20 s is closed and the test fails. The show's timer ticks every millisecond and its
  // transitions take no real time.
  std::vector<ShownPage> RunShow(viewer::TfrmMain& window, const std::function<void()>& start, size_t pages,
                                 std::function<void(slideshow::TfrmPreview&)> end = {}) {
    std::vector<ShownPage> shown;
    bool timedOut = false;
    opened_.clear();
    const auto connection = QObject::connect(&window, &viewer::TfrmMain::SlideShowOpening, [&](auto* show) {
      ++showsOpened_;
      showGeometry_ = show->geometry();
      show->SetClock(clock_);
      if (show->Timer1()->isActive()) show->Timer1()->setInterval(1);
      QObject::connect(show, &slideshow::TfrmPreview::SlidePageShown, show, [&, show] {
        if (shown.size() == pages) return;  // the ending is under way
        shown.push_back(Snapshot(*show));
        styleBagSize_ = show->StyleBag().Styles().size();
        if (shown.size() == pages)
          QTimer::singleShot(0, show, [show, end] {
            // The page on show stays while it is looked at: no more ticks, and requests already
            // made are answered first.
            show->Timer1()->stop();
            QCoreApplication::sendPostedEvents();
            end ? end(*show) : show->N1()->trigger();
          });
      });
      QTimer::singleShot(20000, show, [show, &timedOut] {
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
TEST_F(SlideShowTest, APageOverTheMemoryBudgetIsReportedAndTheShowGoesOn) {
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
      *window, [&] { window->N13Click(); }, 2);
  EXPECT_EQ(Pages(shown), (std::vector<int>{1, 1})) << "page 2 is reported each time, page 1 shows";
  ASSERT_FALSE(messages_.empty());
  for (const Message& message : messages_) {
    EXPECT_TRUE(message.text.contains(QStringLiteral("page 2, record"))) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("MB of memory"))) << message.text.toStdString();
  }
}

TEST_F(SlideShowTest, WithoutIntervalOnlyTheActivationSteps) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.header.settings.SlideInterval = 0;
  auto window = Open(content, "interval0.ebk");
  std::vector<int> pages;
  bool timerActive = true;
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 1,
      [&](slideshow::TfrmPreview& show) {
        timerActive = show.Timer1()->isActive();
        QTest::qWait(100);  // no timer: nothing more is shown
        pages = Pages({Snapshot(show)});
        show.close();
      });
  EXPECT_EQ(Pages(shown), std::vector<int>{2}) << "the activation showed the first page";
  EXPECT_EQ(pages, std::vector<int>{2});
  EXPECT_FALSE(timerActive);
}

TEST_F(SlideShowTest, ObjectsAreScaledToTheScreenAndALonePictureKeepsItsOwnSize) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[1].records = {PictureOfSize("Picture1", 2000, 1000)};  // larger than the screen
  content.pages[2].records = {PictureOfSize("Picture2", 300, 200)};    // smaller
  content.pages[3].records = {PictureRecord("Picture3", 10, 20, 300, 200), LabelRecord("Label3", "", 30, 40)};
  content.pages[4].records.clear();
  auto window = Open(content, "placement.ebk");
  window->N18Click();  // from the front cover: pages 1, 2, 3, 4
  const int panelWidth = window->LeftPagePanel()->width();
  const int panelHeight = window->LeftPagePanel()->height();
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 4);
  ASSERT_EQ(shown.size(), 4u);

  EXPECT_EQ(shown[0].geometries, std::vector<QRect>{QRect(0, 42, 1366, 683)})
      << "shrunk keeping 2:1, centred";
  EXPECT_EQ(shown[1].geometries, std::vector<QRect>{QRect(533, 284, 300, 200)}) << "own size, centred";

  const double factor = 768.0 / panelHeight;
  const int offsetX = (1366 - gfx::RoundHalfEven(panelWidth * factor)) / 2;
  const auto scaled = [&](int v) { return gfx::RoundHalfEven(v * factor); };
  EXPECT_EQ(shown[2].names, (std::vector<std::string>{"Picture3", "Label3"}));
  EXPECT_EQ(shown[2].geometries,
            (std::vector<QRect>{QRect(scaled(10) + offsetX, scaled(20), scaled(300), scaled(200)),
                                QRect(scaled(30) + offsetX, scaled(40), 300, 40)}))
      << "scaled without centring; the label keeps its size";
  EXPECT_TRUE(shown[3].names.empty()) << "a page without objects shows the background only";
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
         QTest::qWait(50);
         EXPECT_FALSE(show.PopupMenu1()->isVisible()) << "a right click on a movie opens no menu";
         QTest::keyClick(movie, Qt::Key_Escape);
       }},
      {"double-click on the background", [](viewer::TfrmMain& w) { w.popProperty().N13->trigger(); },
       [](slideshow::TfrmPreview& show) { QTest::mouseDClick(&show, Qt::LeftButton, {}, QPoint(3, 3)); }},
      {"double-click on a picture", [](viewer::TfrmMain& w) { w.N13Click(); },
       [&](slideshow::TfrmPreview& show) {
         QTest::mouseDClick(picture(show), Qt::LeftButton, {}, QPoint(5, 5));
       }},
      {"the menu item", [](viewer::TfrmMain& w) { w.N13Click(); },
       [](slideshow::TfrmPreview& show) {
         QTest::mouseClick(&show, Qt::RightButton, {}, QPoint(3, 3));
         ASSERT_TRUE(QTest::qWaitFor([&] { return show.PopupMenu1()->isVisible(); }, 5000));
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
  content.pages[1].records = {PictureRecord("Picture1", 0, 38, 300, 250),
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
        ASSERT_EQ(objects.size(), 3u);
        EXPECT_NE(objects[1]->cursor().shape(), Qt::PointingHandCursor)
            << "a link that goes nowhere shows no hand";
        for (pageobjects::PageObject* object : objects) {
          QTest::mouseClick(object, Qt::LeftButton, {}, QPoint(5, 5));
          RunPostedEvents();
        }
        const auto* flash = qobject_cast<const pageobjects::TPageFlash*>(objects[2]);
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

TEST_F(SlideShowTest, AMalformedPageIsReportedAndTheShowGoesOn) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[2].records = {album::RecordContent{"otImage", {'T', 'P', 'F', '0', 0xFF}}};
  auto window = Open(content, "malformed.ebk");
  window->N18Click();
  messages_.clear();  // the book's own report of the page at start
  const auto shown = RunShow(
      *window, [&] { window->N13Click(); }, 2);
  EXPECT_EQ(Pages(shown), (std::vector<int>{1, 3}));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("page 2"))) << messages_[0].text.toStdString();
}

}  // namespace
}  // namespace viewertest
