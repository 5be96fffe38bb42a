/*
 * Finds the viewer program and reads its bytes without an album appended to them. A path the user
 * chose is final: it is used or refused, with no search after it. The bytes are read whole first
 * and cut only once both the block index and the header of an album could be read.
 */
#include "cli/ViewerProgram.h"

#include <stdexcept>

#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "album/HeaderBlock.h"
#include "cli/PictureInput.h"
#include "cli/SiblingProgram.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Installed beside ebk; built in the viewer's folder of the build tree.
const SiblingProgram kViewerProgram{"ebkview", {"."}, "../viewer"};

}  // namespace

fs::path FindViewerProgram(const fs::path& chosen) {
  if (!chosen.empty()) {
    if (!IsProgramFile(chosen))
      throw std::runtime_error("--viewer " + chosen.string() + ": not an executable file");
    return chosen;
  }
  const fs::path folder = RunningProgramFolder();
  if (const std::optional<fs::path> found = FindSiblingProgram(kViewerProgram, folder)) return *found;
  throw std::runtime_error("no viewer program found (looked for " + PlacesLookedAt(kViewerProgram, folder) +
                           "); name it with --viewer");
}

std::vector<uint8_t> ViewerImage(const fs::path& program) {
  std::vector<uint8_t> bytes = ReadWholeFile(program);
  try {
    const album::AlbumSource source = album::AlbumSource::FromFile(program);
    const album::BlockIndex index = album::ReadBlockIndex(source);
    if (!index.lines.empty()) {
      // The result is dropped, as the call serves as a test: if the header cannot be read it
      // throws, the cut below is skipped and the bytes stay whole.
      album::ReadHeaderBlock(source, index);
      bytes.resize(static_cast<size_t>(index.BaseOffset));
    }
  } catch (const std::exception&) {
    // No album at its end: the program is used whole.
  }
  return bytes;
}

}  // namespace cli
