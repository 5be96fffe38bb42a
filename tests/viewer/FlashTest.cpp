// Flash page objects: the movie file in the temporary folder, the stand-in, and object records
// the viewer skips.
#include <QMouseEvent>
#include <QTest>
#include <tuple>

#include "ViewerFixture.h"
#include "album/FlashControlData.h"
#include "album/PageFlash.h"
#include "pageobjects/FlashMovie.h"
#include "pageobjects/PageFlash.h"
#include "pageobjects/TempFolder.h"
#include "transitions/Random.h"

namespace viewertest {
namespace {

using Names = std::vector<std::string>;

std::array<album::RecordContent, 2> FlashRecords(const std::string& name, const std::u16string& moviePath,
                                                 const std::string& url = {}) {
  album::TPageFlash flash;
  flash.Name = name;
  flash.Left = 50;
  flash.Top = 60;
  flash.Width = 200;
  flash.Height = 150;
  flash.URL = url;
  flash.ControlData = album::MakeFlashControlData(moviePath);
  return album::MakeFlashRecords(flash, std::vector<uint8_t>{'F', 'W', 'S', 9, 1, 2, 3});
}

class FlashTest : public ViewerTest {};

TEST_F(FlashTest, MoviesAreWrittenForTheirFlashAndRemovedWithIt) {
  album::AlbumContent content = MakeAlbum(14);
  for (const auto& r : FlashRecords("FlashA", u"C:\\movies\\intro.swf", "5"))
    content.pages[1].records.push_back(r);
  for (const auto& r : FlashRecords("FlashB", u"C:\\movies\\extra.spl"))
    content.pages[1].records.push_back(r);
  auto window = Start(WriteAlbum(content, "flash.ebk"));
  window->show();
  ASSERT_EQ(ObjectNames(*window), (Names{"Picture1", "FlashA", "FlashB", "Picture2"}));

  std::vector<std::filesystem::path> movies;
  for (int i : {1, 2}) {
    auto* flash = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects()[static_cast<size_t>(i)]);
    ASSERT_NE(flash, nullptr);
    const std::filesystem::path movie = flash->Movie();
    EXPECT_EQ(movie.parent_path(), window->TempFolder());
    EXPECT_EQ(movie.filename().string().substr(0, 1), "F");
    EXPECT_EQ(movie.extension(), i == 1 ? ".swf" : ".spl");
    EXPECT_EQ(pageobjects::FileSizeOf(movie), 7);
    EXPECT_EQ(flash->geometry(), QRect(50, 60, 200, 150));
    movies.push_back(movie);
  }
  // A left press on a Flash object moves the window and never follows its link, dragged or not.
  QWidget* linked = window->PageObjects()[1];
  QTest::mouseClick(linked, Qt::LeftButton, {}, QPoint(5, 5));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(window->CurrentPage(), 2);
  const QPoint start = window->pos();
  const QPoint globalOffset = linked->mapToGlobal(QPoint(0, 0));  // the mouse's screen positions stay
  for (const auto& [type, at, button, held] :
       {std::tuple{QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
        std::tuple{QEvent::MouseMove, QPoint(35, 25), Qt::NoButton, Qt::MouseButtons(Qt::LeftButton)},
        std::tuple{QEvent::MouseButtonRelease, QPoint(35, 25), Qt::LeftButton, Qt::MouseButtons()}}) {
    QMouseEvent event(type, QPointF(at), QPointF(at + globalOffset), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(linked, &event);
  }
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(window->pos(), start + QPoint(30, 20)) << "the offscreen platform has no move of its own";
  EXPECT_EQ(window->CurrentPage(), 2);

  window->GoToPage(3);
  for (const auto& movie : movies) EXPECT_FALSE(std::filesystem::exists(movie)) << movie;
}

TEST_F(FlashTest, StreamWithoutItsFlashIsSkippedAndOtherRecordsCreateNothing) {
  album::AlbumContent content = MakeAlbum(4);
  auto& records = content.pages[1].records;
  records.insert(records.begin(), album::RecordContent{"otFlashStream", {1, 2, 3}});
  records.push_back(album::RecordContent{"otMovie", {9, 9, 9, 9}});
  records.push_back(PictureRecord("Second", 10, 10, 100, 100));
  records.push_back(album::RecordContent{"OTIMAGE", PictureRecord("Capitals", 0, 0, 50, 50).bytes});
  records.push_back(album::RecordContent{"otSomethingElse", {1}});
  auto window = Start(WriteAlbum(content, "skipped.ebk"));
  EXPECT_TRUE(messages_.empty()) << messages_.front().text.toStdString();
  EXPECT_EQ(ObjectNames(*window), (Names{"Picture1", "Second", "Capitals", "Picture2"}));
}

TEST_F(FlashTest, ObjectNamesAreUniqueAmongObjectsOnShow) {
  struct Case {
    int page;
    const char* name;
  };
  // A name of the window's own parts, and one taken by the left page on show.
  for (const Case& c : {Case{1, "btnClose"}, Case{2, "Picture1"}}) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    album::AlbumContent content = MakeAlbum(4);
    content.pages[static_cast<size_t>(c.page)].records.push_back(PictureRecord(c.name, 0, 0, 10, 10));
    auto window = Start(WriteAlbum(content, "names.ebk"));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.name))) << messages_[0].text.toStdString();
  }
}

TEST_F(FlashTest, MovieNumbersAreDrawnFromTheProgramsGenerator) {
  const transitions::SeedScope seed(4900);
  const int expected = [] {
    const transitions::SeedScope same(4900);
    return transitions::RandomInt(999999);
  }();
  EXPECT_EQ(pageobjects::RandomNumberText(), std::to_string(expected));
  for (int i = 0; i < 1000; ++i) {
    const std::string text = pageobjects::RandomNumberText();
    ASSERT_FALSE(text.empty());
    const int value = std::stoi(text);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 999998);
    ASSERT_EQ(std::to_string(value), text) << "no sign, no leading zeros";
  }
}

TEST_F(FlashTest, MovieExtensionsAreCheckedBeforeTheyNameAFile) {
  EXPECT_EQ(pageobjects::SafeMovieExtension("C:\\a\\b.swf"), ".swf");
  EXPECT_EQ(pageobjects::SafeMovieExtension("/x/y.SPL"), ".SPL");
  for (const char* bad : {"movie", "a./../../etc", "a.s/w", "a.", "a.verylongext", "a.sw f", "a.\xC3\xA9"})
    EXPECT_EQ(pageobjects::SafeMovieExtension(bad), ".swf") << bad;
}

}  // namespace
}  // namespace viewertest
