// Page objects' links: pages shown without animation, web addresses handed to the opener,
// everything else refused.
#include <QLabel>
#include <QTest>

#include "ViewerFixture.h"
#include "pageobjects/PageObject.h"

namespace viewertest {
namespace {

using Names = std::vector<std::string>;

// Links are tested from the opening view, the spread of pages 1 and 2, so the label on page 2 can
// be clicked without turning first. A click's outcome is read from three places: the page on show,
// the messages in messages_ and the addresses in opened_.
class LinksTest : public ViewerTest {
 protected:
  // A 14-page album whose page 2 carries a label linking to `url`.
  std::unique_ptr<viewer::TfrmMain> StartWithLink(const std::string& url) {
    album::AlbumContent content = MakeAlbum(14);
    content.pages[2].records.push_back(LabelRecord("Link", url));
    auto window = Start(WriteAlbum(content, "links.ebk"));
    window->show();
    return window;
  }

  // Looks through the objects of the view now on show and returns the first with that name, or
  // null. The window keeps the object, so the pointer should not be used once the view may have
  // changed.
  static pageobjects::PageObject* Find(const viewer::TfrmMain& window, const std::string& name) {
    for (pageobjects::PageObject* object : window.PageObjects())
      if (object->objectName().toStdString() == name) return object;
    return nullptr;
  }

  // A click as the user makes it, then the event loop's turn for the posted page request.
  void Click(viewer::TfrmMain& window, const std::string& name) {
    pageobjects::PageObject* object = Find(window, name);
    // A failed ASSERT leaves this helper alone; the calling test goes on with its own checks.
    ASSERT_NE(object, nullptr) << name;
    QTest::mouseClick(object, Qt::LeftButton, {}, QPoint(5, 5));
    RunPostedEvents();
  }
};

// A spread pairs an odd page with the even one after it, and CurrentPage() gives the right-hand
// page: links to 5 and to 6 both end at 6. The covers, 0 and 13, stand alone in a window of half
// the width, 673. A leading zero does not matter: "012" is page 12.
TEST_F(LinksTest, PageLinksShowTheViewHoldingThePage) {
  struct Case {
    std::string url;
    Names objects;
    int currentPage;
    int scale;  // the covers and spreads differ in width
    int width;
  };
  for (const Case& c :
       {Case{"5", {"Picture5", "Picture6"}, 6, 100, 1346}, Case{"6", {"Picture5", "Picture6"}, 6, 100, 1346},
        Case{"2", {"Picture1", "Picture2", "Link"}, 2, 100, 1346},  // a page already on show
        Case{"0", {}, 0, 100, 673}, Case{"13", {}, 13, 100, 673},
        Case{"012", {"Picture11", "Picture12"}, 12, 100, 1346}}) {
    SCOPED_TRACE(c.url);
    // The fixture lives through the whole loop, so what an earlier case left must go before this
    // one is judged.
    messages_.clear();
    auto window = StartWithLink(c.url);
    Click(*window, "Link");
    // front() is evaluated only when the check fails, that is, when there is a message to print.
    EXPECT_TRUE(messages_.empty()) << messages_.front().text.toStdString();
    EXPECT_EQ(ObjectNames(*window), c.objects);
    EXPECT_EQ(window->CurrentPage(), c.currentPage);
    EXPECT_EQ(window->width(), c.width);
    EXPECT_TRUE(opened_.empty());
  }
}

// The album's pages run from 0 to 13, so 99 is a well-formed number without a page: a warning, and
// no turn.
TEST_F(LinksTest, MissingPageIsReportedAndTheViewStays) {
  auto window = StartWithLink("99");
  Click(*window, "Link");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, viewer::MessageIcon::Warning);
  EXPECT_EQ(messages_[0].text, QStringLiteral("指定的页码不存在!"));
  EXPECT_EQ(ObjectNames(*window), (Names{"Picture1", "Picture2", "Link"}));
  EXPECT_EQ(window->CurrentPage(), 2);
}

// 99999999999 is beyond a 32-bit int, whose largest value is 2147483647. It is reported as
// Critical, unlike the Warning for a page that is merely missing.
TEST_F(LinksTest, PageNumberTooLargeIsAnError) {
  auto window = StartWithLink("99999999999");
  Click(*window, "Link");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, viewer::MessageIcon::Critical);
  EXPECT_EQ(window->CurrentPage(), 2);
}

TEST_F(LinksTest, WebAddressesGoToTheOpener) {
  struct Case {
    std::string url;
    QString opened;
  };
  for (const Case& c : {Case{"https://example.org/", "https://example.org/"},
                        Case{"http://example.org/a?b=c", "http://example.org/a?b=c"},
                        Case{"HTTPS://Example.org", "https://example.org"},
                        Case{"www.example.org", "http://www.example.org"}}) {
    SCOPED_TRACE(c.url);
    opened_.clear();
    auto window = StartWithLink(c.url);
    Click(*window, "Link");
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].toString(), c.opened);
    EXPECT_EQ(window->CurrentPage(), 2);
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LinksTest, OtherTargetsAreRefused) {
  for (const char* url :
       {"file:///etc/passwd", "C:\\Windows\\notepad.exe", "/usr/bin/xterm", "javascript:alert(1)", " 12",
        "mailto:someone@example.org", "http://", "https://exa mple.org"}) {
    SCOPED_TRACE(url);
    messages_.clear();
    auto window = StartWithLink(url);
    Click(*window, "Link");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, viewer::MessageIcon::Warning);
    EXPECT_EQ(window->CurrentPage(), 2);
  }
  // Not cleared in the loop, so this one check covers all the targets above.
  EXPECT_TRUE(opened_.empty());
}

// Spaces alone count as no link at all: not even the warning that " 12" gets.
TEST_F(LinksTest, BlankLinkDoesNothing) {
  auto window = StartWithLink("  ");
  Click(*window, "Link");
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(ObjectNames(*window), (Names{"Picture1", "Picture2", "Link"}));
}

TEST_F(LinksTest, DraggingALinkMovesTheWindowInstead) {
  auto window = StartWithLink("5");
  pageobjects::PageObject* link = Find(*window, "Link");
  const QPoint start = window->pos();
  // The whole drag is made by hand: a press through QTest would stay held in its records.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(link, &press);
  // Taken once, before the move: the window then shifts under the pointer, and mapping the same
  // point again would give another global place. The release uses the same value.
  const QPointF global = link->mapToGlobal(QPointF(45, 25));
  QMouseEvent move(QEvent::MouseMove, QPointF(45, 25), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(link, &move);
  // Qt names the button that changed first and those still held second: a move has none and Left,
  // a release Left and none.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(45, 25), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(link, &release);
  RunPostedEvents();
  // From (5, 5) to (45, 25) is 40 right and 20 down. The posted events have run by now, so a
  // request for page 5 would already have changed the page.
  EXPECT_EQ(window->pos(), start + QPoint(40, 20));
  EXPECT_EQ(window->CurrentPage(), 2);
}

}  // namespace
}  // namespace viewertest
