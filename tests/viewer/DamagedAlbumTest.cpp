// Albums damaged as old discs and cut downloads leave them: a damaged part costs that part only.
// The book turns on to every page, what cannot be shown is marked in its place, and the reader is
// told once for each page, in words about the book, with the way to recover what is left.
#include <fstream>

#include "TurnFixture.h"
#include "support/BookAlbums.h"

namespace viewertest {
namespace {

class DamagedAlbumTest : public TurnTest {
 protected:
  // Every message since the last call, then forgotten.
  std::vector<QString> TakeMessages() {
    RunPostedEvents();
    std::vector<QString> texts;
    for (const Message& message : messages_) texts.push_back(message.text);
    messages_.clear();
    return texts;
  }
};

void ExpectParts(const QString& text, std::initializer_list<const char*> parts) {
  for (const char* part : parts)
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in:\n" << text.toStdString();
}

// A photo of page 3 whose data ends early: page 3 shows a mark where it stood, page 4 and every page
// after it are reached by turning, and the reader hears of page 3 once, not at every visit.
TEST_F(DamagedAlbumTest, ABrokenPictureCostsItsPlaceOnly) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[3].records = {
      testsupport::PictureRecord("Picture3", 0, 38, 633, 500, testsupport::DamagedJpeg(800, 600))};
  auto window = Open(content, "scratched-disc.ebk");
  EXPECT_TRUE(TakeMessages().empty());

  window->mnuNextClick();
  EXPECT_EQ(ViewOf(*window), "-4 L3 R4") << "page 4 shows beside the damaged page";
  const auto marks = Marks(*window);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->Name(), QStringLiteral("Picture3"));
  EXPECT_EQ(marks[0]->parentWidget(), window->LeftPagePanel());
  EXPECT_TRUE(marks[0]->isVisibleTo(window.get()));
  const std::vector<QString> told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  ExpectParts(told[0], {"scratched-disc.ebk", "第 3 页", "“Picture3”", "图片数据已损坏", "ebk salvage", "可以继续翻页"});

  for (const char* view : {"5-6", "7-8", "9-10", "11-12"}) {
    window->mnuNextClick();
    EXPECT_EQ(ViewOf(*window), Expected(view));
  }
  window->N40Click();
  window->mnuNextClick();
  EXPECT_EQ(Marks(*window).size(), 1u) << "marked again at each visit";
  EXPECT_TRUE(TakeMessages().empty()) << "told once for the album";
}

// A page whose block cannot be read shows blank under a mark; the book turns past it both ways.
TEST_F(DamagedAlbumTest, AnUnreadablePageIsPassedLikeAnyOther) {
  album::AlbumContent content = MakeAlbum(8);
  content.header.settings.AutoTurn = 0;
  std::vector<uint8_t> bytes = album::BuildAlbum(content);
  testsupport::BreakPageBlock(bytes, 3);
  const std::filesystem::path file = TestDirectory() / "unreadable-page.ebk";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  auto window = Start(file);
  window->show();

  window->mnuNextClick();
  EXPECT_EQ(window->CurrentPage(), 4);
  EXPECT_EQ(ViewOf(*window), "-4 L3 R4");
  const auto marks = Marks(*window);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->geometry(), window->LeftPagePanel()->rect()) << "the whole page is marked";
  EXPECT_TRUE(window->lblLeft()->isVisible()) << "its number shows as on any page";
  const std::vector<QString> told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  ExpectParts(told[0], {"第 3 页", "无法读取", "ebk salvage"});

  window->mnuNextClick();
  EXPECT_EQ(ViewOf(*window), Expected("5-6"));
  window->mnuPreClick();
  window->mnuPreClick();
  EXPECT_EQ(ViewOf(*window), Expected("1-2"));
  EXPECT_TRUE(TakeMessages().empty());
}

// A file cut short loses the index at its end: nothing can be shown, and the reader is told that
// the file is incomplete and how to recover what it still holds.
TEST_F(DamagedAlbumTest, AFileCutShortSaysSoAndNamesTheRescue) {
  std::vector<uint8_t> bytes = album::BuildAlbum(MakeAlbum(14));
  bytes.resize(bytes.size() * 3 / 5);
  const std::filesystem::path file = TestDirectory() / "cut-download.ebk";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  auto window = Start(file);
  EXPECT_FALSE(window->StartedWithAlbum());
  const std::vector<QString> told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  ExpectParts(told[0], {"cut-download.ebk", "被截断", "ebk salvage \"", "详情"});
}

}  // namespace
}  // namespace viewertest
