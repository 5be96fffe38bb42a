// The pointer and tool tip a page object takes from its record.
#include <QWidget>

#include "bookview/LabelFixture.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectStreamWriter.h"
#include "album/PageImage.h"
#include "pageobjects/ObjectPointer.h"

namespace labeltest {
namespace {

TEST(ObjectPointer, StoredCursorOrPointingHandForLinks) {
  struct Case {
    int32_t cursor;
    const char* url;
    Qt::CursorShape expected;
  };
  for (const Case& c :
       {Case{0, "", Qt::ArrowCursor}, Case{0, "12", Qt::PointingHandCursor},
        Case{0, "https://example.org/", Qt::PointingHandCursor}, Case{0, "  ", Qt::ArrowCursor},
        Case{-21, "", Qt::PointingHandCursor}, Case{-4, "12", Qt::IBeamCursor},
        Case{-2, "12", Qt::ArrowCursor}, Case{-11, "", Qt::WaitCursor}, Case{-1, "", Qt::BlankCursor},
        Case{-22, "", Qt::SizeAllCursor}, Case{-23, "", Qt::ArrowCursor}, Case{7, "", Qt::ArrowCursor},
        Case{INT32_MIN, "5", Qt::ArrowCursor}}) {
    SCOPED_TRACE(std::to_string(c.cursor) + " " + c.url);
    album::TPageImage model;
    model.Cursor = c.cursor;
    model.URL = c.url;
    QWidget object;
    pageobjects::ApplyHintAndCursor(object, model);
    EXPECT_EQ(object.cursor().shape(), c.expected);
  }
}

TEST(ObjectPointer, CursorByNameAndHintFromTheStream) {
  album::TPageLabel stored = Caption();
  stored.Cursor = -20;  // written as crHelp
  stored.Hint = Cp936("晨曦中的群山");
  album::TPageLabel read;
  const auto bytes = album::WriteObjectStream(stored);
  EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("crHelp"), std::string::npos);
  album::ReadObjectStream(bytes, read);
  QWidget object;
  pageobjects::ApplyHintAndCursor(object, read);
  EXPECT_EQ(object.cursor().shape(), Qt::WhatsThisCursor);
  // The hint alone stays quiet, as on the windows the object was designed on.
  EXPECT_TRUE(object.toolTip().isEmpty());
  stored.ShowHint = true;
  album::ReadObjectStream(album::WriteObjectStream(stored), read);
  pageobjects::ApplyHintAndCursor(object, read);
  EXPECT_EQ(object.toolTip(), QStringLiteral(u"晨曦中的群山"));
}

}  // namespace
}  // namespace labeltest
