// The Flash player's page may load the emulator's scripts and modules, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "players/FlashPlayerFiles.h"

namespace {

// The files outside.js, .hidden.js and sub/inner.js really are created, so their refusal comes
// from the rule and not from a missing file. A name has to be a plain file name lying directly in
// the folder: parent steps, subfolders and a trailing slash are refused.
TEST(FlashPlayerFile, OnlyScriptsAndModulesLyingInThePlayerFolder) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "ebk-flash-files-test";
  const std::filesystem::path folder = root / "ruffle";
  std::filesystem::create_directories(folder / "sub");
  for (const char* name : {"ruffle.js", "core.ruffle.0a1b.js", "826bb.wasm", "package.json", "LICENSE_MIT",
                           ".hidden.js", "sub/inner.js"})
    std::ofstream(folder / name) << "x";
  std::ofstream(root / "outside.js") << "x";

  struct Case {
    const char* name;
    bool served;
  };
  const Case cases[] = {
      {"ruffle.js", true},
      {"core.ruffle.0a1b.js", true},
      {"826bb.wasm", true},
      {"package.json", false},
      {"LICENSE_MIT", false},
      {".hidden.js", false},
      {"../outside.js", false},
      {"sub/inner.js", false},
      {"sub", false},
      {"missing.js", false},
      {"", false},
      {"ruffle.js/", false},
      {"..%2Foutside.js", false},
      {"ruffle.JS", false},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = players::FlashPlayerFile(folder, QString::fromUtf8(c.name));
    EXPECT_EQ(!file.empty(), c.served) << c.name;
    if (!file.empty()) {
      // An accepted name must also resolve to the folder itself, not merely to some path.
      EXPECT_EQ(file.parent_path(), folder) << c.name;
    }
  }
  // An empty folder joined with a name would give a path relative to the working directory.
  EXPECT_TRUE(players::FlashPlayerFile({}, QStringLiteral("ruffle.js")).empty()) << "no folder, no files";
  // The checks above are EXPECTs, which do not return early, so a failed one still reaches this
  // removal.
  std::filesystem::remove_all(root);
}

}  // namespace
