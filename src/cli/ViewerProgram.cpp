#include "cli/ViewerProgram.h"

#include <unistd.h>

#include <stdexcept>

#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "album/HeaderBlock.h"
#include "cli/PictureInput.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

bool IsProgram(const fs::path& path) {
  return fs::is_regular_file(path) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

fs::path FindViewerProgram(const fs::path& chosen) {
  if (!chosen.empty()) {
    if (!IsProgram(chosen))
      throw std::runtime_error("--viewer " + chosen.string() + ": not an executable file");
    return chosen;
  }
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  const fs::path folder = error ? fs::path(".") : self.parent_path();
  const fs::path candidates[] = {folder / "ebkview", folder / ".." / "viewer" / "ebkview"};
  for (const fs::path& candidate : candidates)
    if (IsProgram(candidate)) return candidate;
  throw std::runtime_error("no viewer program found (looked for " + candidates[0].string() + " and " +
                           candidates[1].string() + "); name it with --viewer");
}

std::vector<uint8_t> ViewerImage(const fs::path& program) {
  std::vector<uint8_t> bytes = ReadWholeFile(program);
  try {
    const album::AlbumSource source = album::AlbumSource::FromFile(program);
    const album::BlockIndex index = album::ReadBlockIndex(source);
    if (!index.lines.empty()) {
      album::ReadHeaderBlock(source, index);
      bytes.resize(static_cast<size_t>(index.BaseOffset));
    }
  } catch (const std::exception&) {
    // No album at its end: the program is used whole.
  }
  return bytes;
}

}  // namespace cli
