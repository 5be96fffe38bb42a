#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace cli {

// The viewer program that `ebk pack --exe` copies: `chosen` when given, else `ebkview` in the
// folder of the running `ebk` (as installed), else the viewer of the build tree next to it
// (../viewer/ebkview). Throws std::runtime_error saying where it looked.
std::filesystem::path FindViewerProgram(const std::filesystem::path& chosen);

// The program's bytes without any album appended to it (the built ebkview carries the demo
// album): a file whose end holds a readable album is cut at the album's base offset.
std::vector<uint8_t> ViewerImage(const std::filesystem::path& program);

}  // namespace cli
