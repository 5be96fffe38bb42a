// The page objects of a loaded page carry the pointers and tool tips their records ask for, and
// labels are drawn by the label renderer over the page.
#include <QTest>
#include <QTextDocument>

#include "ViewerFixture.h"
#include "album/CodePage.h"
#include "pageobjects/PageObject.h"
#include "support/BookAlbums.h"

namespace viewertest {
namespace {

class ObjectPointerTest : public ViewerTest {
 protected:
  static pageobjects::PageObject* Find(const viewer::TfrmMain& window, const std::string& name) {
    for (pageobjects::PageObject* object : window.PageObjects())
      if (object->objectName().toStdString() == name) return object;
    return nullptr;
  }
};

TEST_F(ObjectPointerTest, LinksShowTheHandAndStoredHintsTheirToolTips) {
  album::AlbumContent content = MakeAlbum(14);
  content.pages[2].records.push_back(LabelRecord("Linked", "3", 10, 520));
  album::TPageLabel hinted;
  hinted.Name = "Hinted";
  hinted.Left = 10;
  hinted.Top = 60;
  hinted.Text.Lines = {album::Cp936FromUtf8("提示")};
  hinted.Hint = album::Cp936FromUtf8("一条提示");
  hinted.ShowHint = true;
  hinted.Cursor = -4;  // crIBeam
  hinted.Text.BackColor = album::RgbColour(255, 0, 0);
  hinted.Border = 4;  // a margin of back colour around the text
  content.pages[2].records.push_back(testsupport::LabelRecord(hinted));
  auto window = Start(WriteAlbum(content, "pointers.ebk"));
  window->show();

  pageobjects::PageObject* linked = Find(*window, "Linked");
  pageobjects::PageObject* label = Find(*window, "Hinted");
  pageobjects::PageObject* picture = Find(*window, "Picture2");
  ASSERT_TRUE(messages_.empty()) << messages_.front().text.toStdString();
  ASSERT_TRUE(linked && label && picture) << ::testing::PrintToString(ObjectNames(*window));
  EXPECT_EQ(linked->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(linked->toolTip().isEmpty());
  EXPECT_EQ(label->cursor().shape(), Qt::IBeamCursor);
  QTextDocument tip;
  tip.setHtml(label->toolTip());
  EXPECT_EQ(tip.toPlainText(), QStringLiteral(u"一条提示"));
  EXPECT_EQ(picture->cursor().shape(), Qt::ArrowCursor);

  // The opaque label fits its text and shows its back colour on the page.
  EXPECT_GT(label->width(), 20);
  EXPECT_LT(label->width(), 80);
  const QImage shown = label->grab().toImage();
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(255, 0, 0));
}

}  // namespace
}  // namespace viewertest
