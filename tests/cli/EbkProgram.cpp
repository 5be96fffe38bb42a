/*
 * Runs the ebk program through the shell and hands back its exit code and both output streams as
 * text, next to helpers that read and write whole files. Each run sends the two streams to
 * temporary files of its own, waits for the program to end, then reads and removes them. The
 * program and the demo album are both looked up beneath the build folder, so a wrong folder breaks
 * both.
 */
#include "EbkProgram.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace clitest {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, with no error raised.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  const std::string text = ReadText(path);
  return std::vector<uint8_t>(text.begin(), text.end());
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

namespace {

// A shell word in single quotes (the paths and arguments of the tests hold no quote).
std::string ShellWord(const std::string& text) {
  return "'" + text + "'";
}

// A file of this test process (ctest runs the tests of one program in parallel processes).
fs::path OutputPath(const std::string& name) {
  static std::atomic<int> runs{0};
  return fs::path(testing::TempDir()) /
         ("ebk-" + std::to_string(getpid()) + "-" + std::to_string(runs++) + "-" + name);
}

}  // namespace

fs::path BuildDir() {
  const char* dir = std::getenv("EBK_BUILD_DIR");
  return dir != nullptr ? fs::path(dir) : fs::current_path();
}

fs::path DemoAlbum() {
  return BuildDir() / "data" / "demo" / "demo.ebk";
}

EbkResult RunEbk(const std::vector<std::string>& args) {
  const fs::path out = OutputPath("out.txt"), err = OutputPath("err.txt");
  std::string command = ShellWord((BuildDir() / "src" / "cli" / "ebk").string());
  for (const std::string& arg : args) command.append(" ").append(ShellWord(arg));
  command.append(" >").append(ShellWord(out.string())).append(" 2>").append(ShellWord(err.string()));
  const int status = std::system(command.c_str());
  EbkResult result;
  // The status is the shell's, which passes on the program's exit code and gives 127 if it cannot
  // find the program; -1 means no normal exit, as after a signal.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadText(out);
  result.err = ReadText(err);
  fs::remove(out);
  fs::remove(err);
  return result;
}

}  // namespace clitest
