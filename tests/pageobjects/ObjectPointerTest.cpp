// The pointer and tool tip a page object takes from its record.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

#include "album/ObjectStreamReader.h"
#include "album/ObjectStreamWriter.h"
#include "album/PageImage.h"
#include "bookview/LabelFixture.h"
#include "pageobjects/ObjectPointer.h"

namespace labeltest {
namespace {

// The tool tip Qt shows when the pointer rests on the object, or null when it shows none.
QLabel* ShowToolTip(QWidget& object) {
  QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), QPoint(2, 2));
  QApplication::sendEvent(&object, &rest);
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QStringLiteral("qtooltip_label") && window->isVisible())
      return qobject_cast<QLabel*>(window);
  return nullptr;
}

// The text a label shows, read as the label reads it.
QString ShownText(const QLabel& label) {
  QTextDocument document;
  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  rich ? document.setHtml(label.text()) : document.setPlainText(label.text());
  return document.toPlainText();
}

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
  QLabel* tip = ShowToolTip(object);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(ShownText(*tip), QStringLiteral(u"晨曦中的群山"));
}

// A hint is text, never markup: a picture tag would have the tip load any file as a picture.
TEST(ObjectPointer, HintsShowAsPlainText) {
  EnsureApplication();
  for (const char* hint : {"<img src=\"/nonexistent/dir/picture.png\" width=4000 height=4000>",
                           "<b>bold</b> & <i>not</i>", "<qt>line one\nline two</qt>", "a < b && c > d"}) {
    SCOPED_TRACE(hint);
    album::TPageLabel model = Caption();
    model.Hint = hint;
    model.ShowHint = true;
    QWidget object;
    object.resize(40, 20);
    pageobjects::ApplyHintAndCursor(object, model);
    QLabel* tip = ShowToolTip(object);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(ShownText(*tip), QString::fromUtf8(hint));
    EXPECT_LT(tip->sizeHint().width(), 1000);
    EXPECT_LT(tip->sizeHint().height(), 1000);
  }
}

}  // namespace
}  // namespace labeltest
