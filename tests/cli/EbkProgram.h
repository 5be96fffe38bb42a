#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace clitest {

// The build folder the tests run in (ctest sets EBK_BUILD_DIR) and the demo album it made.
std::filesystem::path BuildDir();
std::filesystem::path DemoAlbum();

struct EbkResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the real `ebk` program with the arguments, as a user runs it from a shell.
EbkResult RunEbk(const std::vector<std::string>& args);

}  // namespace clitest
