// Albums made hostile on purpose, each opened by the viewer (every view shown, every tool tip
// raised) and drawn by `ebk render`: whatever they hold, nothing crashes or hangs, album text shows
// as plain text, and a page that asks for more memory than a view may hold shows what fits and
// reports the rest.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTextDocument>
#include <cctype>
#include <climits>
#include <functional>

#include "FlashFixture.h"
#include "ViewerFixture.h"
#include "album/CodePage.h"
#include "album/Limits.h"
#include "bookview/BrokenMark.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"
#include "pageobjects/PageObject.h"
#include "viewer/Messages.h"

namespace viewertest {
namespace {

// A text that would load a picture from a local file, or make text bold, if read as markup.
const std::string kMarkup = R"(<img src="/nonexistent/picture.png" width=4000 height=4000><b>bold</b>&amp;)";

album::TPageLabel PlainLabel(const std::string& name, int left, int top) {
  return testsupport::FixedLabel(name, left, top, 120, 30, {"label"});
}

album::RecordContent Record(const album::TPageLabel& label) {
  return testsupport::LabelRecord(label);
}

void Add(album::AlbumContent& content, size_t page, album::RecordContent record) {
  content.pages.at(page).records.push_back(std::move(record));
}

// An object stream whose one property nests lists far deeper than any album does.
album::RecordContent DeeplyNestedRecord() {
  std::vector<uint8_t> bytes = {'T', 'P', 'F', '0', 10,  'T', 'P', 'a', 'g',
                                'e', 'L', 'a', 'b', 'e', 'l', 0,   1,   'X'};
  bytes.insert(bytes.end(), 100000, 1);  // vaList, again and again
  return album::RecordContent{"otLabel", std::move(bytes)};
}

struct HostileAlbum {
  const char* name;
  std::function<void(album::AlbumContent&)> make;
};

void PrintTo(const HostileAlbum& album, std::ostream* out) {
  *out << album.name;
}

std::vector<HostileAlbum> HostileAlbums() {
  return {
      {"markup in every text field",
       [](album::AlbumContent& c) {
         album::TPageLabel label = PlainLabel("Marked", 10, 10);
         label.Text.Lines = {kMarkup, kMarkup};
         label.Hint = kMarkup;
         label.ShowHint = true;
         label.URL = kMarkup;
         label.Font.Name = kMarkup;
         Add(c, 1, Record(label));
         album::RecordContent picture = PictureRecord("Pictured", 10, 60, 100, 80);
         Add(c, 2, std::move(picture));
         for (const auto& r :
              FlashRecords("Movie", {u"<img src=\"/dev/zero\">.swf"}, {'F', 'W', 'S', 9}, kMarkup))
           Add(c, 2, r);
       }},
      {"huge and negative sizes",
       [](album::AlbumContent& c) {
         Add(c, 1, PictureRecord("Huge", INT_MIN, INT_MAX, INT_MAX, INT_MAX));
         Add(c, 1, PictureRecord("Negative", -5000, -5000, -100, -100));
         album::TPageLabel label = PlainLabel("Wide", INT_MAX, INT_MIN);
         label.Width = INT_MAX;
         label.Height = INT_MAX;
         Add(c, 2, Record(label));
       }},
      {"thousands of objects",
       [](album::AlbumContent& c) {
         for (int i = 0; i < 3000; ++i)
           Add(c, 1, Record(PlainLabel("L" + std::to_string(i), i % 600, i % 500)));
       }},
      {"huge outlined text at the lowest height",
       [](album::AlbumContent& c) {
         album::TPageLabel label = PlainLabel("Long", 0, 0);
         label.AutoSize = true;
         label.Font.Height = -1;
         label.Text.Lines.assign(300, std::string(20000, 'W'));
         label.Text.FontEffect.Outline = true;
         Add(c, 1, Record(label));
         std::string chinese;
         for (int i = 0; i < 20000; ++i) chinese += album::Cp936FromUtf8("晨");
         label.Name = "LongChinese";
         label.Text.Lines.assign(300, chinese);
         label.Text.WordWrap = true;
         Add(c, 2, Record(label));
       }},
      {"every effect at its limits",
       [](album::AlbumContent& c) {
         album::TPageLabel label = PlainLabel("Effects", 0, 0);
         label.AutoSize = true;
         label.Text.Lines.assign(50, std::string(5000, 'W'));
         testsupport::PushLabelToItsLimits(label);
         Add(c, 1, Record(label));
       }},
      {"200 full-size opaque labels",
       [](album::AlbumContent& c) {
         for (int i = 0; i < 200; ++i) {
           album::TPageLabel label = PlainLabel("Full" + std::to_string(i), 0, 0);
           label.Width = 2048;
           label.Height = 2048;
           Add(c, 1, Record(label));
         }
       }},
      {"50 pictures of 8192 x 8192",
       [](album::AlbumContent& c) {
         for (int i = 0; i < 50; ++i) Add(c, 1, PictureRecord("Big" + std::to_string(i), 0, 0, 8192, 8192));
       }},
      {"deep nesting", [](album::AlbumContent& c) { Add(c, 1, DeeplyNestedRecord()); }},
      {"every media kind wrong",
       [](album::AlbumContent& c) {
         c.header.music = std::vector<uint8_t>(5000, 0xFF);
         c.header.turnSound = {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0x7F};
         album::TPageImage image;
         image.Name = "BadJpeg";
         image.Width = 100;
         image.Height = 100;
         image.Picture =
             album::Picture(std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0x7F, 0xFF, 0x7F, 0xFF});
         Add(c, 1, album::MakeRecord(album::TObjectType::otImage, image));
         for (const auto& r : FlashRecords("NotAMovie", {u"movie.swf"}, std::vector<uint8_t>(3000, 0x41)))
           Add(c, 2, r);
         Add(c, 2, album::RecordContent{"otMovie", std::vector<uint8_t>(100, 0)});
         Add(c, 2, album::RecordContent{"otFlashStream", std::vector<uint8_t>(10, 0)});
       }},
  };
}

QString EbkProgram() {
  const char* buildDir = std::getenv("EBK_BUILD_DIR");
  return QString::fromUtf8(buildDir != nullptr ? buildDir : ".") + "/src/cli/ebk";
}

// The text a tool tip shows, read as its label reads it.
QString ShownToolTip() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* tip = qobject_cast<QLabel*>(window);
    if (tip == nullptr || window->objectName() != QStringLiteral("qtooltip_label") || !tip->isVisible())
      continue;
    QTextDocument document;
    Qt::mightBeRichText(tip->text()) ? document.setHtml(tip->text()) : document.setPlainText(tip->text());
    return document.toPlainText();
  }
  return {};
}

class HostileAlbumTest : public ViewerTest {
 protected:
  FlashPlayerFolderOverride noPlayer_{(TestDirectory() / "no-player").string()};
};

// One test per album, so that they run side by side and a failure names its album.
class EveryHostileAlbumTest : public HostileAlbumTest, public testing::WithParamInterface<HostileAlbum> {};

// "200 full-size opaque labels" -> "200_full_size_opaque_labels"
std::string TestNameOf(const testing::TestParamInfo<HostileAlbum>& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Albums, EveryHostileAlbumTest, testing::ValuesIn(HostileAlbums()), TestNameOf);

TEST_P(EveryHostileAlbumTest, TheViewerShowsEveryViewAndEbkRenderDrawsIt) {
  const HostileAlbum& hostile = GetParam();
  album::AlbumContent content = MakeAlbum(6);
  hostile.make(content);
  const std::filesystem::path file = WriteAlbum(content, std::string("hostile-") + hostile.name + ".ebk");

  {
    auto window = Start(file);
    window->show();
    for (int view = 0; view < 4; ++view) {
      for (pageobjects::PageObject* object : window->PageObjects()) {
        if (!object->isVisible()) continue;
        QHelpEvent rest(QEvent::ToolTip, QPoint(1, 1), object->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(object, &rest);
        QTest::mouseClick(object, Qt::LeftButton, {}, QPoint(1, 1));
      }
      RunPostedEvents();
      window->mnuNextClick();
      window->grab();
    }
    // Each fault is reported as a message and names where it lies.
    for (const Message& message : messages_) EXPECT_FALSE(message.text.isEmpty());
  }

  QProcess render;
  const std::filesystem::path views = TestDirectory() / (std::string("hostile-views-") + hostile.name);
  render.start(EbkProgram(), {QStringLiteral("render"), QString::fromStdString(file.string()),
                              QStringLiteral("--all"), QString::fromStdString(views.string())});
  ASSERT_TRUE(render.waitForStarted());
  EXPECT_TRUE(render.waitForFinished(300000)) << "ebk render still running";
  EXPECT_EQ(render.exitStatus(), QProcess::NormalExit) << render.readAllStandardError().toStdString();
  EXPECT_LE(render.exitCode(), 1) << render.readAllStandardError().toStdString();
}

// Markup in a hint stays literal text in the tool tip; a refused link and a page fault quote album
// text in the message box, which shows it as plain text too.
TEST_F(HostileAlbumTest, AlbumTextStaysPlainInToolTipsAndMessageBoxes) {
  album::AlbumContent content = MakeAlbum(4);
  HostileAlbums()[0].make(content);
  auto window = Start(WriteAlbum(content, "markup.ebk"));
  window->show();
  pageobjects::PageObject* marked = nullptr;
  for (pageobjects::PageObject* object : window->PageObjects())
    if (object->objectName() == QStringLiteral("Marked")) marked = object;
  ASSERT_NE(marked, nullptr);
  QHelpEvent rest(QEvent::ToolTip, QPoint(1, 1), marked->mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(marked, &rest);
  EXPECT_EQ(ShownToolTip(), QString::fromStdString(kMarkup));

  QTest::mouseClick(marked, Qt::LeftButton, {}, QPoint(1, 1));
  RunPostedEvents();
  ASSERT_FALSE(messages_.empty());
  const QString refused = messages_.back().text;
  EXPECT_TRUE(refused.contains(QString::fromStdString(kMarkup))) << refused.toStdString();
  EXPECT_TRUE(opened_.empty());

  const std::unique_ptr<QMessageBox> box = viewer::MakeMessageBox(viewer::MessageIcon::Warning, refused);
  const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->textFormat(), Qt::PlainText);
  EXPECT_EQ(text->text(), refused);
  EXPECT_LT(box->sizeHint().width(), 2000) << "no picture of 4000 pixels in the box";
}

// Errors quote the bytes of damaged files: a box shows their control characters as marks, keeping
// its own line breaks.
TEST_F(HostileAlbumTest, ControlBytesInAMessageShowAsMarks) {
  const QString quoted =
      QStringLiteral("sub-index line 2: \"\x01\x1b[2J\x7f\" is not \"size,typeName\"\nsecond line");
  const std::unique_ptr<QMessageBox> box = viewer::MakeMessageBox(viewer::MessageIcon::Critical, quoted);
  const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(
      text->text(),
      QStringLiteral("sub-index line 2: \"\uFFFD\uFFFD[2J\uFFFD\" is not \"size,typeName\"\nsecond line"));
}

// A view holds what its memory budget allows: the objects that fit show, those that do not are
// marked in their place, the reader is told once, and the book turns on.
TEST_F(HostileAlbumTest, APageOverTheMemoryBudgetShowsWhatFitsAndMarksTheRest) {
  for (size_t which : {size_t{5}, size_t{6}}) {
    const HostileAlbum hostile = HostileAlbums()[which];
    SCOPED_TRACE(hostile.name);
    album::AlbumContent content = MakeAlbum(6);
    hostile.make(content);
    messages_.clear();
    auto window = Start(WriteAlbum(content, std::string("budget-") + std::to_string(which) + ".ebk"));
    RunPostedEvents();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("第 1 页"))) << messages_[0].text.toStdString();
    EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("128 MB"))) << messages_[0].text.toStdString();
    EXPECT_FALSE(messages_[0].text.contains(QStringLiteral("ebk salvage")))
        << "nothing is damaged: there is nothing to salvage";
    const auto marks = Marks(*window);
    ASSERT_FALSE(marks.empty());
    for (const pageobjects::TBrokenObject* mark : marks)
      EXPECT_EQ(mark->Reason(), bookview::MarkReason::OverBudget);
    int shownLabels = 0;
    int64_t held = 0, last = 0;
    for (const pageobjects::PageObject* object : window->PageObjects()) {
      const auto* label = qobject_cast<const pageobjects::TPageLabel*>(object);
      if (label == nullptr || label->isHidden()) continue;
      ++shownLabels;
      // A label is charged the part of it that shows, not its declared size, and the labels are
      // refused only once the budget is (nearly: the page's other objects take their share) full.
      EXPECT_EQ(label->ShownPart(), label->rect().intersected(label->parentWidget()->rect()));
      last = 4 * label->DrawingPixels();
      held += last;
    }
    if (which == 5) {
      EXPECT_GT(shownLabels, 1) << "the labels that fit show";
      const auto markedLabels = std::count_if(
          marks.begin(), marks.end(),
          [](const pageobjects::TBrokenObject* m) { return m->Name().startsWith(QStringLiteral("Full")); });
      EXPECT_EQ(shownLabels + markedLabels, 200) << "every record is made or marked";
      EXPECT_LT(last, 4LL * 2048 * 2048);
      EXPECT_LE(held, album::kMaxViewObjectBytes);
      EXPECT_GT(held + last, album::kMaxViewObjectBytes * 9 / 10);
    } else {
      EXPECT_GE(marks.size(), 50u) << "not one picture's frame fits";
    }
    // The book turns on: the budget is the view's, and a new view starts afresh. Coming back tells
    // the reader nothing new.
    window->mnuNextClick();
    EXPECT_EQ(window->CurrentPage(), 4);
    window->N40Click();
    EXPECT_EQ(window->CurrentPage(), 2);
    RunPostedEvents();
    EXPECT_EQ(messages_.size(), 1u);
  }
}

// A photo keeps the pixels it is drawn with, not the ones it is stored with: a spread of two photos
// each larger than the whole memory budget of a view (36 megapixels, 144 MB decoded whole) shows.
TEST_F(HostileAlbumTest, PhotosAreKeptAtTheSizeTheyAreDrawn) {
  album::AlbumContent content = MakeAlbum(4);
  const std::vector<uint8_t> photo = testsupport::SolidJpeg(6000, 6000, gfx::MakePixel(40, 120, 200));
  Add(content, 1, testsupport::PictureRecord("Left", 20, 20, 400, 300, photo));
  Add(content, 2, testsupport::PictureRecord("Right", 20, 20, 250, 400, photo));
  auto window = Start(WriteAlbum(content, "photos.ebk"));
  EXPECT_TRUE(messages_.empty()) << messages_.front().text.toStdString();
  int photos = 0;
  for (pageobjects::PageObject* object : window->PageObjects()) {
    auto* image = qobject_cast<pageobjects::TPageImage*>(object);
    if (image == nullptr || (image->objectName() != "Left" && image->objectName() != "Right")) continue;
    ++photos;
    SCOPED_TRACE(image->objectName().toStdString());
    EXPECT_FALSE(image->isHidden());
    EXPECT_EQ(image->PictureWidth(), 6000);
    EXPECT_EQ(image->Picture().Width(), image->PictureRect().Width());
    EXPECT_EQ(image->Picture().Height(), image->PictureRect().Height());
    EXPECT_EQ(image->DisplayBitmap().Width(), image->PictureRect().Width()) << "the run is over";
  }
  EXPECT_EQ(photos, 2);
}

}  // namespace
}  // namespace viewertest
