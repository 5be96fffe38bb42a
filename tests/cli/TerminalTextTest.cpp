// Album text written to a terminal: control characters and escape sequences show as escapes, and
// `ebk` prints an album made hostile on purpose without passing one on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "EbkProgram.h"
#include "album/PageLabel.h"
#include "cli/TerminalText.h"
#include "support/BookAlbums.h"

namespace {

TEST(TerminalText, ControlsAndBrokenUtf8ShowAsEscapes) {
  const struct {
    std::string text;
    // Spares the line feed alone; a carriage return is escaped even when this is true.
    bool keepLineEnds;
    std::string shown;
  } cases[] = {
      {"plain text, \\ and 晨曦", false, "plain text, \\ and 晨曦"},
      {"\x1b]0;owned\x07title", false, "\\x1b]0;owned\\x07title"},
      {"red \x1b[31mtext\x1b[0m", false, "red \\x1b[31mtext\\x1b[0m"},
      {"tab\tcr\rdel\x7f", false, "tab\\x09cr\\x0ddel\\x7f"},
      {"two\nlines", false, "two\\x0alines"},
      {"two\nlines\r", true, "two\nlines\\x0d"},
      {"C1 CSI \xc2\x9b"
       "31m",
       false, "C1 CSI \\u009b31m"},
      {"no-break \xc2\xa0space", false, "no-break \xc2\xa0space"},
      {"stray \xff\x80 bytes", false, "stray \\xff\\x80 bytes"},
      {"cut \xe6\x99", false, "cut \\xe6\\x99"},
      {"overlong \xc0\x9b", false, "overlong \\xc0\\x9b"},
      {std::string("nul\0byte", 8), false, "nul\\x00byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(cli::TerminalText(c.text, c.keepLineEnds), c.shown) << c.text;
}

bool HoldsControls(const std::string& output) {
  return std::any_of(output.begin(), output.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0x99 would be negative and count as below 0x20;
    // the cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n') || byte == 0x7f;
  });
}

TEST(TerminalText, EbkPrintsHostileAlbumTextPlain) {
  // A window title sequence ended by BEL, then clear screen, then red text.
  const std::string escape = "\x1b]0;owned\x07\x1b[2J\x1b[31m";
  album::AlbumContent content = testsupport::BlankBook(4);
  album::TPageLabel label;
  label.Name = "Label1";
  label.URL = "http://example.com/" + escape;
  label.Text.Lines = {"caption" + escape};
  // The name is still valid here, so this label is read and its caption and link get printed.
  content.pages[1].records.push_back(testsupport::LabelRecord(label));
  // A name the reader refuses, quoted in its error.
  label.Name = "Label" + escape;
  content.pages[2].records.push_back(testsupport::LabelRecord(label));
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("ebk-" + std::to_string(getpid()) + "-escapes.ebk");
  album::WriteAlbumFile(file, content);

  const clitest::EbkResult info = clitest::RunEbk({"info", file.string()});
  const clitest::EbkResult check = clitest::RunEbk({"check", file.string()});
  for (const clitest::EbkResult* result : {&info, &check}) {
    EXPECT_FALSE(HoldsControls(result->out)) << result->out;
    EXPECT_FALSE(HoldsControls(result->err)) << result->err;
  }
  // Looking for the escaped forms proves that the text is shown, since output that merely dropped
  // it would also hold no controls.
  EXPECT_NE(info.out.find("caption\\x1b]0;owned\\x07\\x1b[2J"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("link \"http://example.com/\\x1b]0;"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("name \"Label\\x1b]0;owned"), std::string::npos) << info.out;
  // For check, the refusal is expected on standard output, not on standard error.
  EXPECT_NE(check.out.find("name \"Label\\x1b]0;owned"), std::string::npos) << check.out;
  std::filesystem::remove(file);
}

}  // namespace
