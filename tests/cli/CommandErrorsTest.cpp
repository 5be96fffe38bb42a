// Every command reports a failure the same way: one message "ebk COMMAND: ..." on standard error
// and exit code 1 when the work fails (or faults are found), 2 when it is used wrongly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EbkProgram.h"

namespace {

namespace fs = std::filesystem;
using clitest::DemoAlbum;
using clitest::RunEbk;

class CommandErrorsTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("ebk-errors-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The first half of the demo album: its block index, at the end, is gone.
    std::ifstream in(DemoAlbum(), std::ios::binary);
    const std::string album(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(album.size(), 1000u);
    std::ofstream(Path("damaged.ebk"), std::ios::binary) << album.substr(0, album.size() / 2);
    std::ofstream(Path("noise.bin"), std::ios::binary) << std::string(5000, 'x');
    std::ofstream(Path("damaged.jpg"), std::ios::binary) << "not a picture";
    std::ofstream(Path("manifest.json"), std::ios::binary) << "{\"pages\": [";
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

struct Case {
  std::string command;
  std::vector<std::string> args;  // after the command's name
  int exitCode;
  // How standard error starts, after "ebk COMMAND: "; empty when the command reports the failure
  // as its output (the faults `check` finds) and standard error stays empty.
  std::string error;
  std::string says;  // a part of the message, or of the output when `error` is empty
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

TEST_F(CommandErrorsTest, EveryCommandFailsInOneForm) {
  const std::string damaged = Path("damaged.ebk"), missing = Path("missing.ebk");
  const std::string jpeg = Path("damaged.jpg"), out = Path("out");
  const bool drawing = RunEbk({"render", "--help"}).exitCode == 0;
  std::vector<Case> cases = {
      {"info", {missing}, 2, "ALBUM: File does not exist", missing},
      {"info", {damaged}, 1, damaged + ": ", "block index"},
      {"info", {"--no-such-flag", damaged}, 2, "The following argument", "--no-such-flag"},
      {"check", {missing}, 1, "", missing + ": not checked: the file does not exist"},
      {"check", {damaged}, 1, "", "the album is damaged"},
      {"check", {}, 2, "ALBUM is required", "ALBUM"},
      {"styles", {"extra"}, 2, "The following argument", "extra"},
      {"transition",
       {"--style", "1", "--from", missing, "--to", jpeg, "--frames", out},
       2,
       "--from",
       missing},
      {"transition", {"--style", "1", "--from", jpeg, "--to", jpeg, "--frames", out}, 1, jpeg + ": ", "JPEG"},
      {"transition", {"--style", "172", "--from", jpeg, "--to", jpeg, "--frames", out}, 2, "--style", "171"},
      {"extract", {missing, out}, 2, "ALBUM: File does not exist", missing},
      {"extract", {damaged, out}, 1, damaged + ": ", "`ebk salvage` recovers"},
      {"extract", {damaged}, 2, "DIR is required", "DIR"},
      {"pack", {missing, "-o", out}, 2, "SOURCE: Path does not exist", missing},
      {"pack", {Path("manifest.json"), "-o", out}, 1, Path("manifest.json") + ", line 1", "not valid JSON"},
      {"pack", {Path("manifest.json")}, 2, "-o OUT.ebk or --exe OUT is required", "-o"},
      // The output file by its own name, with the system's reason; an option with what it accepts.
      {"pack",
       {Path("manifest.json"), "-o", "/nonexistent/dir/x.ebk"},
       1,
       "cannot write /nonexistent/dir/x.ebk: No such file or directory",
       ".ebk:"},
      {"pack", {dir_.string(), "-o", out, "--style", "999"}, 2, "--style", "from 1 to 171"},
      {"pack", {dir_.string(), "-o", out, "--interval", "0"}, 2, "--interval", "0"},
      {"pack", {dir_.string(), "-o", out, "--auto-turn", "maybe"}, 2, "--auto-turn", "maybe"},
      {"pack", {Path("manifest.json"), "-o", out, "--title", "x"}, 2, "--title", "a manifest holds its own"},
      {"salvage", {missing, out}, 2, "ALBUM: File does not exist", missing},
      {"salvage", {Path("noise.bin"), out}, 1, "", "nothing recognisable was found"},
      {"salvage", {damaged}, 2, "DIR is required", "DIR"},
  };
  if (drawing) {
    const std::vector<Case> draw = {
        {"render", {missing, "--view", "1", "-o", out}, 2, "ALBUM: File does not exist", missing},
        {"render", {damaged, "--view", "1", "-o", out}, 1, damaged + ": ", "block index"},
        {"render", {damaged}, 2, "give either --view", "--all"},
        {"thumbnail", {missing, out}, 2, "ALBUM: File does not exist", missing},
        {"thumbnail", {damaged, out}, 1, damaged + ": ", "block index"},
        {"thumbnail", {damaged, out, "--size", "0"}, 2, "--size", "0"},
    };
    cases.insert(cases.end(), draw.begin(), draw.end());
  }
  for (const Case& c : cases) {
    std::vector<std::string> args = {c.command};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const clitest::EbkResult result = RunEbk(args);
    SCOPED_TRACE(c.command + " exiting with " + std::to_string(c.exitCode) + "\nstdout: " + result.out +
                 "\nstderr: " + result.err);
    EXPECT_EQ(result.exitCode, c.exitCode);
    if (c.error.empty()) {
      EXPECT_EQ(result.err, "");
      EXPECT_NE(result.out.find(c.says), std::string::npos);
    } else {
      EXPECT_TRUE(StartsWith(result.err, "ebk " + c.command + ": " + c.error));
      EXPECT_NE(result.err.find(c.says), std::string::npos);
    }
    // A usage error says where to read how the command is used.
    if (c.exitCode == 2) {
      EXPECT_NE(result.err.find("\nRun ebk " + c.command + " --help for more information.\n"),
                std::string::npos);
    }
    fs::remove_all(out);  // salvage writes its report even when it finds nothing
  }
}

}  // namespace
