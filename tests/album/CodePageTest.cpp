/*
 * Checks the conversions between UTF-8, UTF-16 and code page 936 in both directions. Text that
 * cannot be converted does not throw: a "?" or U+FFFD takes its place.
 */
#include <gtest/gtest.h>

#include "album/CodePage.h"

namespace album {
namespace {

TEST(CodePage, RoundTripsThroughCodePage936) {
  const std::string utf8 = "图片";
  const std::string cp936 = Cp936FromUtf8(utf8);
  EXPECT_EQ(cp936, "\xCD\xBC\xC6\xAC");
  EXPECT_EQ(Utf8FromCp936(cp936), utf8);
  EXPECT_EQ(Utf16FromCp936(cp936), u"图片");
  EXPECT_EQ(Cp936FromUtf16(u"图片"), cp936);
  const std::string mixed = "D:\\相册\\photo 1.jpg";
  EXPECT_EQ(Utf8FromCp936(Cp936FromUtf8(mixed)), mixed);
}

TEST(CodePage, InvalidInputIsReplacedNotRefused) {
  // The literal is split because "\xFFb" would be read as one longer hex escape.
  EXPECT_EQ(Cp936FromUtf8("a\xFF"
                          "b"),
            "a?b");
  EXPECT_EQ(Cp936FromUtf8("\xF0\x9F\x98\x80"), "?");                     // no emoji in the code page
  EXPECT_EQ(Cp936FromUtf16(std::u16string(1, u'\xD800') + u"a"), "?a");  // lone surrogate
  // The emoji is two UTF-16 units but gives a single "?".
  EXPECT_EQ(Cp936FromUtf16(u"\U0001F600b"), "?b");
  EXPECT_EQ(Utf8FromCp936("a\x81"), "a\xEF\xBF\xBD");  // a lead byte without its pair
  EXPECT_EQ(Cp936FromUtf8(""), "");
  EXPECT_TRUE(IsAscii("abc"));
  EXPECT_FALSE(IsAscii("\xCD\xBC"));
}

}  // namespace
}  // namespace album
