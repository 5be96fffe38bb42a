// The writer that takes an album's files off the reading thread.
#include "cli/BackgroundWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "<prefix><i><suffix>", built by appending (GCC 12 misreads the chained '+' of such strings).
std::string Numbered(const char* prefix, int i, const char* suffix = "") {
  std::string text = prefix;
  text.append(std::to_string(i)).append(suffix);
  return text;
}

// The process id in the name keeps parallel test processes apart, and clearing first removes what
// an earlier run with the same id left behind.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder =
      fs::path(testing::TempDir()) / ("ebk-writer-" + std::to_string(getpid()) + "-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BackgroundWriter, WritesEveryFileAndLetsGoOfItsMemory) {
  const fs::path path = FreshFolder("all");
  const cli::OutputFolder folder(path);
  // Weak pointers watch each buffer without keeping it alive, so they show when its last owner has
  // let go.
  std::vector<std::weak_ptr<const std::vector<uint8_t>>> held;
  {
    cli::BackgroundWriter writer(folder, 10);  // little may wait: the reader is held back often
    for (int i = 0; i < 50; ++i) {
      const std::string text = Numbered("file ", i);
      // The test's own reference ends with each pass of the loop; after that only the writer can
      // keep the bytes alive.
      auto bytes = std::make_shared<const std::vector<uint8_t>>(text.begin(), text.end());
      held.push_back(bytes);
      writer.Write(Numbered("f", i, ".txt"), bytes, *bytes);
    }
    writer.Finish();
    // Checked while the writer still exists, so Finish has to bring the release about and not the
    // destructor.
    for (const auto& memory : held) EXPECT_TRUE(memory.expired());
  }
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(ReadText(path / Numbered("f", i, ".txt")), Numbered("file ", i));
  fs::remove_all(path);
}

TEST(BackgroundWriter, AFileThatCannotBeWrittenIsReportedByTheNextCall) {
  const fs::path path = FreshFolder("fails");
  fs::create_directories(path / "taken" / "inside");  // a folder of that name cannot be replaced
  const cli::OutputFolder folder(path);
  cli::BackgroundWriter writer(folder);
  const auto bytes = std::make_shared<const std::vector<uint8_t>>(3, uint8_t{7});
  // An exception escaping here would fail the test, so the failed write has to surface in Finish.
  writer.Write("taken", bytes, *bytes);
  EXPECT_THROW(writer.Finish(), std::runtime_error);
  // The failure outlasts the Finish that reported it: a later Write is refused too, and its file
  // must not appear.
  EXPECT_THROW(writer.Write("later.bin", bytes, *bytes), std::runtime_error);
  EXPECT_FALSE(fs::exists(path / "later.bin"));
  fs::remove_all(path);
}

}  // namespace
