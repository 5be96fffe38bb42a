// The manual page promises only what the tool accepts: every form of every synopsis line of
// ebk.1 is run, with real files for its placeholders, and must succeed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EbkProgram.h"
#include "gfx/Jpeg.h"
#include "gfx/Png.h"

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// The text of one roff request line as the reader sees it: the font requests' arguments (.B, .I
// put spaces between them; .RB, .IR ... alternate fonts and join them), "\-" a hyphen.
std::string RoffText(const std::string& line) {
  std::string text = line;
  bool join = false;
  if (!line.empty() && line[0] == '.') {
    const size_t space = line.find(' ');
    const std::string request = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
    join = request.size() == 2;
    text = space == std::string::npos ? "" : line.substr(space + 1);
  }
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\\-") == 0) {
      out += '-';
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    } else if (text[i] == ' ' && join && !quoted) {
      continue;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The synopsis lines of the page, each as its words, with [ ] ( ) | as words of their own.
std::vector<Words> SynopsisLines(const fs::path& page) {
  std::istringstream in(clitest::ReadText(page));
  std::vector<Words> lines;
  std::string line, current;
  bool inSynopsis = false;
  auto finish = [&] {
    std::string spaced;
    for (char c : current)
      spaced +=
          std::string("[]()|").find(c) != std::string::npos ? std::string(" ") + c + " " : std::string(1, c);
    std::istringstream words(spaced);
    Words split;
    for (std::string word; words >> word;) split.push_back(word);
    if (!split.empty()) lines.push_back(split);
    current.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind(".SH", 0) == 0) {
      if (inSynopsis) break;
      inSynopsis = line == ".SH SYNOPSIS";
      continue;
    }
    if (!inSynopsis) continue;
    if (line == ".br") {
      finish();
      continue;
    }
    current += " " + RoffText(line);
  }
  finish();
  return lines;
}

// The forms of a synopsis line: every optional part left out, and every one given, each with
// its first, second ... alternative (the last one where a group has fewer).
Words Expand(const Words& words, size_t& at, bool optionals, size_t choice, const std::string& until);

Words ExpandGroup(const Words& words, size_t& at, bool optionals, size_t choice) {
  std::vector<Words> alternatives{{}};
  while (at < words.size() && words[at] != ")") {
    if (words[at] == "|") {
      alternatives.emplace_back();
      ++at;
      continue;
    }
    const Words part = Expand(words, at, optionals, choice, "|)");
    alternatives.back().insert(alternatives.back().end(), part.begin(), part.end());
  }
  ++at;  // ")"
  return alternatives[std::min(choice, alternatives.size() - 1)];
}

Words Expand(const Words& words, size_t& at, bool optionals, size_t choice, const std::string& until) {
  Words out;
  while (at < words.size() && until.find(words[at]) == std::string::npos) {
    const std::string word = words[at++];
    if (word == "(") {
      const Words group = ExpandGroup(words, at, optionals, choice);
      out.insert(out.end(), group.begin(), group.end());
    } else if (word == "[") {
      const Words part = Expand(words, at, optionals, choice, "]");
      ++at;  // "]"
      if (optionals) out.insert(out.end(), part.begin(), part.end());
    } else {
      out.push_back(word);
    }
  }
  return out;
}

class ManualPageTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("ebk-manual-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "photos");
    clitest::WriteBytes(dir_ / "photos" / "a.jpg",
                        gfx::EncodeJpeg(gfx::Bitmap(64, 48, gfx::MakePixel(200, 90, 40)), 90));
    clitest::WriteBytes(dir_ / "b.png", gfx::EncodePng(gfx::Bitmap(64, 48, gfx::MakePixel(30, 90, 200))));
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // A real value for each placeholder of the synopsis; every run writes into places of its own.
  std::string Value(const std::string& placeholder, int run) const {
    const std::string own = (dir_ / ("run" + std::to_string(run))).string();
    const std::map<std::string, std::string> values = {
        {"ALBUM", clitest::DemoAlbum().string()},
        {"ALBUM...", clitest::DemoAlbum().string()},
        {"SOURCE", (dir_ / "photos").string()},
        {"PICTURE", (dir_ / "b.png").string()},
        {"DIR", own + "-dir"},
        {"OUT", own + "-program"},
        {"OUT.ebk", own + ".ebk"},
        {"OUT.png", own + ".png"},
        {"OUT.gif", own + ".gif"},
        {"PROGRAM", (clitest::BuildDir() / "src" / "viewer" / "ebkview").string()},
        {"S", "Fade"},
        {"N", "50"},
        {"TEXT", "Holiday"},
        {"SECONDS", "7"},
        {"WxH", "320x240"},
        {"VIEW", "1"},
        {"COMMAND", "pack"},
    };
    const auto found = values.find(placeholder);
    return found == values.end() ? placeholder : found->second;
  }

  fs::path dir_;
};

TEST_F(ManualPageTest, EveryFormOfTheSynopsisRuns) {
  const fs::path page = fs::path(EBK_SOURCE_DIR) / "data" / "desktop" / "ebk.1";
  const std::vector<Words> lines = SynopsisLines(page);
  ASSERT_GE(lines.size(), 10u);
  const bool viewerBuilt = fs::exists(clitest::BuildDir() / "src" / "viewer" / "ebkview");
  const bool drawingBuilt = clitest::RunEbk({"render", "--help"}).exitCode == 0;
  int run = 0;
  std::set<Words> tried;
  for (const Words& line : lines) {
    ASSERT_EQ(line[0], "ebk");
    for (bool optionals : {false, true}) {
      for (size_t choice = 0; choice < 3; ++choice) {
        size_t at = 1;
        const Words form = Expand(line, at, optionals, choice, "");
        if (!tried.insert(form).second) continue;
        Words args;
        for (const std::string& word : form) args.push_back(Value(word, run));
        std::string shown;
        for (const std::string& word : form) shown += " " + word;
        const bool needsViewer = shown.find("--exe") != std::string::npos;
        const bool needsDrawing = !form.empty() && (form[0] == "render" || form[0] == "thumbnail");
        if ((needsViewer && !viewerBuilt) || (needsDrawing && !drawingBuilt)) continue;
        const clitest::EbkResult result = clitest::RunEbk(args);
        EXPECT_EQ(result.exitCode, 0) << "ebk" << shown << "\n" << result.err;
        ++run;
      }
    }
  }
  EXPECT_GT(run, 20);
}

}  // namespace
