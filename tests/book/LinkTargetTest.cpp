/*
 * Checks how the text of a link becomes a target, and which pages have to be loaded to show a
 * given page. ClassifyLink sorts a text into nothing, a page number, a web address or a refusal;
 * PlanGoToPage turns a page number into the loads for one view. A number can classify well and
 * still lie outside the book: the plan, which knows the page count, then does not act.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "book/GoToPage.h"
#include "book/LinkTarget.h"

namespace book {
namespace {

using Kind = LinkTarget::Kind;

TEST(LinkTargetTest, Classification) {
  struct Case {
    const char* url;
    Kind kind;
    int page;
    const char* address;
  };
  const Case cases[] = {
      {"", Kind::None, 0, ""},
      {"  \t", Kind::None, 0, ""},
      {"12", Kind::Page, 12, ""},
      {"0", Kind::Page, 0, ""},
      {"007", Kind::Page, 7, ""},
      {"2147483647", Kind::Page, 2147483647, ""},
      {" 12", Kind::Refused, 0, "12"},  // not all digits as stored
      {"http://example.org", Kind::Web, 0, "http://example.org"},
      {"HTTPS://example.org/x", Kind::Web, 0, "HTTPS://example.org/x"},
      {" https://example.org ", Kind::Web, 0, "https://example.org"},
      {"www.example.org", Kind::Web, 0, "http://www.example.org"},
      {"WWW.example.org/a", Kind::Web, 0, "http://WWW.example.org/a"},
      {"http://", Kind::Refused, 0, "http://"},
      {"www.", Kind::Refused, 0, "www."},
      {"https://exa mple.org", Kind::Refused, 0, "https://exa mple.org"},
      {"file:///etc/passwd", Kind::Refused, 0, "file:///etc/passwd"},
      {"C:\\Program Files\\x.exe", Kind::Refused, 0, "C:\\Program Files\\x.exe"},
      {"ftp://example.org", Kind::Refused, 0, "ftp://example.org"},
      {"javascript:alert(1)", Kind::Refused, 0, "javascript:alert(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const LinkTarget target = ClassifyLink(c.url);
    EXPECT_EQ(target.kind, c.kind);
    EXPECT_EQ(target.page, c.page);
    EXPECT_EQ(target.address, c.address);
  }
}

// A number too large throws; it is not returned as Refused, so a caller has to be ready for the
// exception.
TEST(LinkTargetTest, PageNumbersBeyond32BitsFail) {
  EXPECT_THROW(ClassifyLink("2147483648"), std::out_of_range);
  EXPECT_THROW(ClassifyLink("99999999999999999999999"), std::out_of_range);
  // True because no character fails the test. It does not prove that a number is there:
  // ClassifyLink gives None for the same text.
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_FALSE(IsAllDigits("1a"));
}

TEST(GoToPageTest, ViewHoldingThePage) {
  struct Case {
    int page;
    int pageCount;
    std::vector<PageLoad> loads;
    bool hideRight;
  };
  // Inner pages pair up as odd left, even right, so pages 1 and 2 both give the loads 1 and 2.
  // With 13 pages, page 11 would pair with 12, but that is the back cover, so 11 stands alone and
  // the right caption is hidden. Covers are also loaded alone, with the flag left false.
  const Case cases[] = {
      {0, 14, {{0, true}}, false},
      {13, 14, {{13, true}}, false},
      {1, 14, {{1, true}, {2, false}}, false},
      {2, 14, {{1, true}, {2, false}}, false},
      {12, 14, {{11, true}, {12, false}}, false},
      {11, 13, {{11, true}}, true},  // the last inner page stands alone
      {1, 3, {{1, true}}, true},
      {0, 1, {{0, true}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " of " << c.pageCount);
    const NavigationPlan plan = PlanGoToPage(c.page, c.pageCount);
    EXPECT_TRUE(plan.acts);
    EXPECT_FALSE(plan.turns);
    EXPECT_EQ(plan.loads, c.loads);
    EXPECT_EQ(plan.hideRightCaption, c.hideRight);
  }
  // With 14 pages the valid numbers are 0 to 13, so 14 is the first one past the end.
  for (int page : {-1, 14, 100}) EXPECT_FALSE(PlanGoToPage(page, 14).acts) << page;
}

}  // namespace
}  // namespace book
