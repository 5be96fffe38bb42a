#pragma once

#include <cstdint>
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

// Whole files, as the tests write them and read what the tool wrote.
std::string ReadText(const std::filesystem::path& path);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Runs the real `ebk` program with the arguments, as a user runs it from a shell.
EbkResult RunEbk(const std::vector<std::string>& args);

}  // namespace clitest
