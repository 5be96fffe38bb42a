#pragma once

#include <QStringList>
#include <filesystem>

namespace viewer {

// The album file a start reads: the first argument when it names an existing file whose
// extension, without regard to case, is ".ebk"; otherwise the program's own file, which carries
// an album appended to it. Only the first argument counts; a wrong one is never an error.
std::filesystem::path ChooseAlbumArgument(const QStringList& arguments);
std::filesystem::path AlbumSourcePath(const QStringList& arguments, const std::filesystem::path& ownFile);

}  // namespace viewer
