// How ebk finds the programs that come with it (the drawing program, the viewer): installed, or in
// the build tree; and what it says when they are missing.
#include "cli/SiblingProgram.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "EbkProgram.h"
#include "gfx/Jpeg.h"

namespace {

namespace fs = std::filesystem;

class SiblingProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::weakly_canonical(fs::path(testing::TempDir())) /
           ("ebk-sibling-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "bin");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // An executable file at `path` (relative to the test's folder).
  fs::path Program(const fs::path& path) const {
    fs::create_directories((dir_ / path).parent_path());
    std::ofstream(dir_ / path) << "#!/bin/sh\n";
    fs::permissions(dir_ / path, fs::perms::owner_all);
    return dir_ / path;
  }

  fs::path dir_;
};

// As the drawing program: installed in ../libexec/ebk, built beside ebk.
const cli::SiblingProgram kTool{"tool", {"../libexec/ebk"}, "."};

TEST_F(SiblingProgramTest, IsFoundInstalledOrBesideAsBuilt) {
  const fs::path own = dir_ / "bin";
  EXPECT_FALSE(cli::FindSiblingProgram(kTool, own));

  const fs::path built = Program("bin/tool");
  EXPECT_EQ(cli::FindSiblingProgram(kTool, own), built);

  // Where both are, the installed one is taken.
  const fs::path installed = Program("libexec/ebk/tool");
  EXPECT_EQ(cli::FindSiblingProgram(kTool, own), installed);
  fs::remove(built);
  EXPECT_EQ(cli::FindSiblingProgram(kTool, own), installed);
}

TEST_F(SiblingProgramTest, FilesThatCannotRunAreNotTaken) {
  std::ofstream(dir_ / "bin" / "tool") << "not a program\n";
  fs::permissions(dir_ / "bin" / "tool", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(dir_ / "libexec" / "ebk" / "tool");  // a folder of that name
  EXPECT_FALSE(cli::FindSiblingProgram(kTool, dir_ / "bin"));
}

TEST_F(SiblingProgramTest, TheMessageNamesEveryPlaceLookedAt) {
  const cli::SiblingProgram viewer{"viewer", {".", "../lib/album"}, "../viewer"};
  const std::string bin = (dir_ / "bin").string();
  EXPECT_EQ(cli::PlacesLookedAt(viewer, dir_ / "bin"),
            bin + "/viewer, " + dir_.string() + "/lib/album/viewer and " + dir_.string() + "/viewer/viewer");
  EXPECT_EQ(cli::PlacesLookedAt(kTool, dir_ / "bin"),
            dir_.string() + "/libexec/ebk/tool and " + bin + "/tool");
}

// Runs a copy of ebk that has no programs beside it; returns its standard error.
std::string RunLonelyEbk(const fs::path& folder, const std::string& arguments, int& exitCode) {
  fs::copy_file(clitest::BuildDir() / "src" / "cli" / "ebk", folder / "ebk");
  const fs::path err = folder / "err.txt";
  std::string command = "'";
  command.append((folder / "ebk").string()).append("' ").append(arguments);
  command.append(" >/dev/null 2>'").append(err.string()).append("'");
  const int status = std::system(command.c_str());
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SiblingProgramTest, PackSaysWhereItLookedForTheViewer) {
  fs::create_directories(dir_ / "photos");
  gfx::Bitmap picture(32, 24);
  const std::vector<uint8_t> jpeg = gfx::EncodeJpeg(picture, 85);
  std::ofstream(dir_ / "photos" / "1.jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  int exitCode = -1;
  const std::string err = RunLonelyEbk(
      dir_ / "bin", "pack '" + (dir_ / "photos").string() + "' --exe '" + (dir_ / "album").string() + "'",
      exitCode);
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(err, "ebk pack: no viewer program found (looked for " + (dir_ / "bin" / "ebkview").string() +
                     " and " + (dir_ / "viewer" / "ebkview").string() + "); name it with --viewer\n");
  EXPECT_FALSE(fs::exists(dir_ / "album"));
}

}  // namespace
