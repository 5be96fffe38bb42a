// Runs the real `ebk` program on the demo album and on damaged copies of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EbkProgram.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Json = nlohmann::json;

using clitest::ReadBytes;
using clitest::ReadText;
using clitest::WriteBytes;

// A file of this test process (ctest runs the tests of one program in parallel processes).
fs::path TempPath(const std::string& name) {
  // The name carries no counter, so two tests in one process that pass the same name share a file;
  // that is why each test picks its own.
  return fs::path(testing::TempDir()) / ("ebk-" + std::to_string(getpid()) + "-" + name);
}

using clitest::DemoAlbum;
using clitest::RunEbk;
using Result = clitest::EbkResult;

// The program runs once per process, on the first call, and later calls share the parsed result.
// The offset helpers below read from it too, so they describe the undamaged album even while a
// test edits a copy.
const Json& DemoInfo() {
  static const Json info = [] {
    const Result result = RunEbk({"info", "--json", DemoAlbum().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return Json::parse(result.out);
  }();
  return info;
}

int CountLines(const std::string& text) {
  // Counts newline characters, so a last line without one is not counted.
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(EbkInfo, DescribesTheDemoAlbumAsJson) {
  const Json& info = DemoInfo();
  EXPECT_EQ(info["pageCount"], 14);
  ASSERT_EQ(info["pages"].size(), 14u);
  ASSERT_EQ(info["blockSizes"].size(), 15u);

  // The blocks and the index account for every byte after the base offset.
  int64_t sum = 0;
  for (const auto& size : info["blockSizes"]) sum += size.get<int64_t>();
  // The 4 is the length field that closes the file, right behind the index; the index itself
  // starts that many bytes plus its own length before the end.
  EXPECT_EQ(info["baseOffset"].get<int64_t>() + sum + info["indexLength"].get<int64_t>() + 4,
            info["fileSize"].get<int64_t>());
  EXPECT_EQ(info["fileSize"].get<int64_t>(), static_cast<int64_t>(fs::file_size(DemoAlbum())));

  const Json& settings = info["settings"];
  EXPECT_EQ(settings["AutoTurn"], 1);
  EXPECT_EQ(settings["SlideInterval"], 5);
  EXPECT_EQ(settings["PageNumberPosition"], 3);
  EXPECT_EQ(settings["ShowPageTotal"], 1);
  EXPECT_EQ(settings["reserved"], Json::parse("[2, 0, 0, 1, 0]"));
  for (const char* margin : {"MarginTop", "MarginBottom", "MarginLeft", "MarginRight"})
    EXPECT_EQ(settings[margin], 3);

  // Indexed by item number less 3: item 3, the cover picture, is entry 0 and item 8 is entry 5,
  // the last one. Lower item numbers have no entry and are skipped in the loop.
  const std::pair<int, int> pictureSizes[] = {{467, 594}, {467, 594},  {467, 594},
                                              {467, 594}, {1024, 645}, {961, 612}};
  ASSERT_EQ(info["media"].size(), 8u);
  for (const Json& item : info["media"]) {
    EXPECT_TRUE(item["present"].get<bool>()) << item["name"];
    const int n = item["item"];
    if (n < 3) continue;
    EXPECT_EQ(item["width"], pictureSizes[n - 3].first) << item["name"];
    EXPECT_EQ(item["height"], pictureSizes[n - 3].second) << item["name"];
  }
}

TEST(EbkInfo, DemoPagesHaveTheirSizesKindsAndObjects) {
  const Json& pages = DemoInfo()["pages"];
  std::set<std::string> links;
  for (int page = 0; page < 14; ++page) {
    const Json& p = pages[page];
    const bool cover = page == 0 || page == 13;
    EXPECT_EQ(p["PageWidth"], 673) << page;
    EXPECT_EQ(p["PageHeight"], page == 9 ? 603 : 599) << page;
    // Kind 0 is the front cover, 3 the back cover and 2 an inner page, the names the text form of
    // the report uses for the same pages.
    EXPECT_EQ(p["PageKind"], page == 0 ? 0 : page == 13 ? 3 : 2) << page;
    // The back cover is settled first because it holds no objects at all, while the front cover
    // has some and the checks further down need at least one.
    if (page == 13) {
      EXPECT_EQ(p["size"], 20) << page;
      EXPECT_TRUE(p["objects"].empty()) << page;
      continue;
    }
    if (cover) {  // the front cover carries its title labels
      for (const Json& object : p["objects"]) EXPECT_EQ(object["type"], "otLabel");
      continue;
    }
    ASSERT_FALSE(p["objects"].empty()) << page;
    const Json& image = p["objects"][0];
    EXPECT_EQ(image["type"], "otImage");
    EXPECT_EQ(image["class"], "TPageImage");
    EXPECT_EQ(image["style"], 1);
    // Comparing the four numbers as one vector makes a failure print the whole frame and not just
    // the side that differs.
    EXPECT_EQ((std::vector<int>{image["left"], image["top"], image["width"], image["height"]}),
              (std::vector<int>{0, 38, 633, 474}));
    EXPECT_EQ(image["picture"]["width"], 633);
    for (const Json& object : p["objects"]) {  // a Flash stream record has no link
      const std::string url = object.value("url", "");
      if (!url.empty()) links.insert(url);
    }
  }
  EXPECT_TRUE(links.count("5")) << "a page link";
  EXPECT_TRUE(links.count("https://example.org/")) << "a web link";
}

TEST(EbkInfo, TextNamesPagesAndSizes) {
  const Result result = RunEbk({"info", DemoAlbum().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Block numbers run one ahead of page numbers because block 0 holds the album's media, so page 9
  // is block 10.
  for (const char* expected :
       {"Pages: 14", "page 0 (block 1): 673 x 599, front cover", "page 9 (block 10): 673 x 603, inner page",
        "page 13 (block 14): 673 x 599, back cover", "TPageImage", "TPageLabel", "style 1",
        "music: ", "467 x 594 pixels"})
    EXPECT_NE(result.out.find(expected), std::string::npos) << expected;
}

// Trailing newlines are skipped first, so "a\nb\n" gives "b": the last other character is at 2,
// the newline before it at 1, and one character is taken from 2. Text without an earlier newline
// is taken from its start, and text of newlines alone gives an empty string.
std::string LastLine(const std::string& text) {
  const size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) return {};
  const size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end + 1 - (start == std::string::npos ? 0 : start + 1));
}

TEST(EbkCheck, DemoAlbumIsSound) {
  const Result result = RunEbk({"check", DemoAlbum().string()});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  // The demo's objects change as it grows; the verdict and the page count are what this pins.
  const std::string verdict = LastLine(result.out);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; the counts after the bracket are left open.
  EXPECT_EQ(verdict.rfind(DemoAlbum().string() + ": no faults found in 14 pages (", 0), 0u) << verdict;
  EXPECT_TRUE(std::regex_search(verdict, std::regex(R"(\([0-9]+ page objects, [0-9]+ pictures decoded\)$)")))
      << verdict;
  EXPECT_EQ(result.err, "") << "no progress line when standard error is not a terminal";
}

// Offsets of parts of the demo album, from its description.
int64_t PageOffset(int page) {
  // Counted from the start of the file, since the tests add it straight to the start of the
  // album's bytes.
  return DemoInfo()["pages"][page]["offset"];
}
// One past the page block's last byte; the four bytes before it hold the length of the page's
// sub-index.
int64_t PageEnd(int page) {
  return PageOffset(page) + DemoInfo()["pages"][page]["size"].get<int64_t>();
}
// Records count from 1, as in the program's messages, so record 1 is entry 0 of the objects and 0
// is not a valid argument.
int64_t RecordOffset(int page, int record) {
  return DemoInfo()["pages"][page]["objects"][record - 1]["offset"];
}

// Overwrites a stretch of a JPEG's scan data after `from` with zeros: the header stays readable.
void DamageJpegAfter(Bytes& album, int64_t from) {
  // FF D8 opens a JPEG, so the first match at or after `from` is the picture of the record that
  // starts there.
  const uint8_t start[] = {0xFF, 0xD8};
  const auto jpeg = std::search(album.begin() + from, album.end(), std::begin(start), std::end(start));
  // A failed assertion leaves only this helper; the calling test carries on with the album
  // unchanged.
  ASSERT_NE(jpeg, album.end());
  // The picture must be at least 8064 bytes long for the zeros to stay inside it. The bytes are
  // replaced in place, so block sizes and later offsets still hold.
  std::fill(jpeg + 8000, jpeg + 8064, 0);
}

void PutInt32(Bytes& album, int64_t at, int32_t value) {
  // Lowest byte first: 1000000 is 0x000F4240 and is stored as 40 42 0F 00.
  for (int i = 0; i < 4; ++i) album[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

struct Damage {
  const char* name;
  std::function<void(Bytes&)> apply;
  std::vector<std::string> expectedFaults;  // each must appear in the output
};

TEST(EbkCheck, ReportsEachFaultWithWhereItIs) {
  // Building the table already needs the demo's description, for the offset in an expected
  // message; the edits themselves run later, one per copy of the album.
  const std::vector<Damage> cases{
      {"truncated", [](Bytes& a) { a.resize(a.size() / 2); }, {"block index"}},
      {"flipped byte in the index",
       [](Bytes& a) {
         // Takes only the low byte of the length field, which is the whole length as long as the
         // index is shorter than 256 bytes.
         const int32_t n = static_cast<int32_t>(a[a.size() - 4]);
         // The index begins n bytes before the length field, so this hits its second byte, in the
         // line that the report counts as 0.
         a[a.size() - 4 - n + 1] = 'x';
       },
       {"block index, line 0"}},
      {"wrong record size in a sub-index",
       [](Bytes& a) {
         const std::string line = ",otImage\r\n";
         // Starting at page 1 skips the front cover, so the first match is the sub-index line of
         // page 1's leading image.
         auto at = std::search(a.begin() + PageOffset(1), a.end(), line.begin(), line.end());
         ASSERT_NE(at, a.end());
         // The character before the comma is the last digit of the record's size. It stays a
         // digit, so the line still reads as a number but a wrong one: 120 becomes 129 and 125
         // becomes 124.
         at[-1] = at[-1] == '0' ? '9' : at[-1] - 1;
       },
       {"page 1 (block 2)"}},
      {"corrupt JPEG in a picture record",
       [](Bytes& a) { DamageJpegAfter(a, RecordOffset(5, 1)); },
       {"page 5 (block 6), record 1 (otImage, file offset " + std::to_string(RecordOffset(5, 1)) +
        "): Picture: JPEG"}},
      {"corrupt cover picture",
       [](Bytes& a) { DamageJpegAfter(a, DemoInfo()["media"][2]["offset"]); },
       {"block 0, item 3 (cover picture)"}},
      // A page block that cannot be read does not hide the faults of later pages.
      {"bad page block and a later bad picture",
       [](Bytes& a) {
         // Page 3 is block 4, the block named in the expected fault; the picture damaged next lies
         // two pages further on.
         PutInt32(a, PageEnd(3) - 4, 1000000);  // sub-index length beyond the block
         DamageJpegAfter(a, RecordOffset(5, 1));
       },
       {"block 4", "page 5 (block 6), record 1"}},
  };
  const fs::path damaged = TempPath("damaged.ebk");
  const Bytes original = ReadBytes(DemoAlbum());
  for (const Damage& damage : cases) {
    // Each case starts from the intact bytes, so damage does not add up from one case to the next.
    Bytes album = original;
    damage.apply(album);
    WriteBytes(damaged, album);
    const Result result = RunEbk({"check", damaged.string()});
    EXPECT_EQ(result.exitCode, 1) << damage.name << "\n" << result.out;
    // Expects at least one line of output for each listed fault; further lines are allowed.
    EXPECT_GE(CountLines(result.out), static_cast<int>(damage.expectedFaults.size())) << damage.name;
    for (const std::string& fault : damage.expectedFaults)
      EXPECT_NE(result.out.find(fault), std::string::npos) << damage.name << ": no \"" << fault << "\" in\n"
                                                           << result.out;
  }
}

TEST(EbkCheck, SeveralAlbumsEachEndWithTheirVerdict) {
  const fs::path damaged = TempPath("several-damaged.ebk");
  // Never written, so the program meets a path that does not exist between two albums it can read.
  const fs::path missing = TempPath("several-missing.ebk");
  Bytes album = ReadBytes(DemoAlbum());
  DamageJpegAfter(album, RecordOffset(5, 1));
  WriteBytes(damaged, album);
  const Result result = RunEbk({"check", damaged.string(), missing.string(), DemoAlbum().string()});
  EXPECT_EQ(result.exitCode, 1) << "one album has a fault, one is missing";
  // Every line names the album it is about; the missing one does not stop the others.
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(line.rfind(damaged.string() + ": ", 0) == 0 || line.rfind(missing.string() + ": ", 0) == 0 ||
                line.rfind(DemoAlbum().string() + ": ", 0) == 0)
        << line;
  EXPECT_NE(result.out.find(missing.string() + ": not checked: the file does not exist"), std::string::npos)
      << result.out;
  const size_t damagedVerdict = result.out.find(damaged.string() + ": 1 fault found in 14 pages");
  const size_t soundVerdict = result.out.find(DemoAlbum().string() + ": no faults found in 14 pages");
  // Both verdicts must be found before their order means anything: a missing sound verdict would
  // be npos, the largest value, and would pass the comparison below.
  EXPECT_NE(damagedVerdict, std::string::npos) << result.out;
  EXPECT_NE(soundVerdict, std::string::npos) << result.out;
  EXPECT_LT(damagedVerdict, soundVerdict) << "in the order given";
  // A missing fault line fails here as well, since npos is not less than a position in the text.
  EXPECT_LT(result.out.find("page 5 (block 6), record 1"), damagedVerdict)
      << "faults come before the verdict";
}

// `ebk info` does not decode pictures: damaged scan data goes unnoticed, a damaged frame header
// (where the picture's size comes from) is reported for its record.
TEST(EbkInfo, ReadsPictureSizesFromFrameHeadersOnly) {
  const fs::path file = TempPath("info-damaged.ebk");
  Bytes album = ReadBytes(DemoAlbum());
  DamageJpegAfter(album, RecordOffset(5, 1));
  WriteBytes(file, album);
  Result result = RunEbk({"info", "--json", file.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The width still comes out although the scan data is damaged, which shows that only the header
  // was read.
  EXPECT_EQ(Json::parse(result.out)["pages"][5]["objects"][0]["picture"]["width"], 633);

  // FF C0 marks the frame header of a baseline JPEG, which holds its width and height. The search
  // starts at the record, so it finds that record's picture and not an earlier one.
  const uint8_t sof0[] = {0xFF, 0xC0};
  const auto sof =
      std::search(album.begin() + RecordOffset(5, 1), album.end(), std::begin(sof0), std::end(sof0));
  ASSERT_NE(sof, album.end());
  sof[1] = 0xDA;  // the scan starts where the frame header was
  WriteBytes(file, album);
  // The exit code turns to 1, yet the output must still be complete JSON, with the error kept in
  // the record it concerns.
  result = RunEbk({"info", "--json", file.string()});
  EXPECT_EQ(result.exitCode, 1);
  const Json record = Json::parse(result.out)["pages"][5]["objects"][0];
  EXPECT_NE(record["error"].get<std::string>().find("JPEG frame header"), std::string::npos) << record.dump();
}

TEST(Ebk, HelpListsCommandsThatRun) {
  const Result help = RunEbk({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  const size_t listed = help.out.find("Subcommands:");
  ASSERT_NE(listed, std::string::npos) << help.out;
  std::set<std::string> commands;
  std::istringstream lines(help.out.substr(listed));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    // Command names stand after exactly two spaces: "  info ..." yields "info", while a more
    // deeply indented line, such as wrapped text, is passed over. The heading has no indent and
    // drops out too.
    if (line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ' && (words >> first))
      commands.insert(first);
  }
  EXPECT_TRUE(commands.count("info") && commands.count("check")) << help.out;
  for (const std::string& command : commands) EXPECT_EQ(RunEbk({command, "--help"}).exitCode, 0) << command;
  // The summary line promises no command that is not there.
  const std::string summary = help.out.substr(0, help.out.find('\n'));
  for (const char* verb : {"extract", "pack", "render", "salvage"})
    if (!commands.count(verb)) {
      // Looks for the verb anywhere in the first line, so a form such as "packs" counts as naming
      // it.
      EXPECT_EQ(summary.find(verb), std::string::npos) << verb << " in: " << summary;
    }
}

TEST(Ebk, UsageErrorsExitWithTwoAndHelpWithZero) {
  const std::vector<std::vector<std::string>> usageErrors{
      {},
      {"info"},
      {"check"},
      {"info", "--no-such-flag", DemoAlbum().string()},
      {"check", "--no-such-flag", DemoAlbum().string()},
  };
  for (const auto& args : usageErrors) {
    const Result result = RunEbk(args);
    // The argument count tells cases of one command apart: "info 1" lacks its album, "info 3" has
    // an unknown flag.
    EXPECT_EQ(result.exitCode, 2) << (args.empty() ? "(no arguments)" : args[0]) << " " << args.size();
    EXPECT_FALSE(result.err.empty());
  }
  for (const char* command : {"info", "check"}) {
    const Result result = RunEbk({command, "--help"});
    EXPECT_EQ(result.exitCode, 0) << command;
    EXPECT_NE(result.out.find("ALBUM"), std::string::npos) << command;
  }
  EXPECT_NE(RunEbk({"info", "--help"}).out.find("--json"), std::string::npos);
}

TEST(Ebk, VersionHelpAndUnknownCommandsAnswerInTheirOwnWords) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;  // a part of standard output, or empty
    std::string err;  // a part of standard error, or empty
  };
  // The expected messages stop after the first two command names, so commands listed after those
  // do not affect them.
  const std::vector<Case> cases{
      {{"--version"}, 0, "ebk ", ""},
      {{"help"}, 0, "Subcommands:", ""},
      {{"help", "check"}, 0, "Usage: ebk check", ""},
      {{"help", "pack"}, 0, "--auto-turn", ""},
      {{"frobnicate"}, 2, "", "ebk: unknown command \"frobnicate\"; the commands are info, check"},
      {{"help", "frobnicate"}, 2, "", "unknown command \"frobnicate\""},
      {{}, 2, "", "ebk: a command is required; the commands are info, check"},
  };
  for (const Case& c : cases) {
    const Result result = RunEbk(c.args);
    const std::string shown = c.args.empty() ? "(nothing)" : c.args[0] + " " + std::to_string(c.args.size());
    EXPECT_EQ(result.exitCode, c.exitCode) << shown << "\n" << result.err;
    // Finding an empty part succeeds at once, so a field left empty leaves that stream unchecked;
    // it does not demand that the stream be empty.
    EXPECT_NE(result.out.find(c.out), std::string::npos) << shown << "\n" << result.out;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << shown << "\n" << result.err;
  }
  // Usage lines name the program as its users type it, never the path it was started by.
  for (const char* command : {"info", "check", "styles", "transition", "extract", "pack", "salvage"}) {
    const Result help = RunEbk({command, "--help"});
    EXPECT_NE(help.out.find(std::string("Usage: ebk ") + command), std::string::npos) << help.out;
  }
}

}  // namespace
