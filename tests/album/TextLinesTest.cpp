/*
 * Checks the three text helpers one by one: cutting a block of bytes into lines, cutting a line
 * into fields, and turning a field into a size. The first two are driven by tables of input and
 * expected pieces, and accept loose input. ParseSize is strict and answers bad text with an
 * AlbumError that says where the text stood.
 */
#include <gtest/gtest.h>

#include "album/AlbumError.h"
#include "album/TextLines.h"

namespace album {
namespace {

// The length travels with the bytes, so a zero byte inside the text reaches SplitLines instead of
// ending the text here.
std::vector<std::string> Lines(std::string_view text) {
  return SplitLines(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(SplitLines, BreaksAtCrLfAndCrLfAlike) {
  struct Case {
    std::string_view text;
    std::vector<std::string> lines;
  };
  // A break closes a line and does not open a new one, so "12" and "12\r\n" both give one line.
  // The case with the zero byte states its length, 8, because a view made from the bare literal
  // would stop at the zero; the literal is in two parts so that \0 and the 3 are not read as one
  // octal escape.
  const Case cases[] = {
      {"", {}},
      {"12\r\n", {"12"}},
      {"12", {"12"}},
      {"1\r\n2\r\n", {"1", "2"}},
      {"1\n2\n", {"1", "2"}},
      {"1\r2\r", {"1", "2"}},
      {"1\r\n\r\n", {"1", ""}},    // an empty last line counts
      {"1\n\r2", {"1", "", "2"}},  // LF then CR are two breaks
      {std::string_view("1\r\n2\0"
                        "3\r\n",
                        8),
       {"1", "2"}},  // a zero byte ends the text
      {"\r\n", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(SplitFields, CommasAndBlanksSeparateQuotesGroup) {
  struct Case {
    std::string_view line;
    std::vector<std::string> fields;
  };
  // Blanks around a comma belong to the separator, while two commas in a row, or one at the end,
  // leave an empty field: "1,,2" gives three fields and "1," gives two. An empty line gives none.
  const Case cases[] = {
      {"66705,otImage", {"66705", "otImage"}},
      {"12", {"12"}},
      {"12 34", {"12", "34"}},
      {"  12 ,  otLabel  ", {"12", "otLabel"}},
      {"\"a b\",c", {"a b", "c"}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"1,,2", {"1", "", "2"}},
      {"1,", {"1", ""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitFields(c.line), c.fields) << c.line;
}

TEST(ParseSize, AcceptsOnlyPlainDigitsThatFit) {
  EXPECT_EQ(ParseSize("0", "t"), 0);
  EXPECT_EQ(ParseSize("1090309", "t"), 1090309);
  EXPECT_EQ(ParseSize("2147483647", "t"), 2147483647);
  // 2147483648 is one past the largest 32-bit signed value; the text of twenty nines does not fit
  // in 64 bits either, so it catches a parser that wraps round before it compares.
  for (std::string_view bad : {"", "-1", "+1", " 1", "1 ", "1a", "2147483648", "99999999999999999999"}) {
    EXPECT_THROW(ParseSize(bad, "t"), AlbumError) << bad;
  }
}

TEST(ParseSize, ErrorNamesPlaceAndText) {
  try {
    ParseSize("x1", "block 3, sub-index line 2");
    // Reached only when nothing was thrown. The catch is written out because the message itself is
    // compared.
    FAIL();
  } catch (const AlbumError& e) {
    EXPECT_STREQ(e.what(), "block 3, sub-index line 2: \"x1\" is not a size");
  }
}

}  // namespace
}  // namespace album
