#pragma once

#include <QStringList>
#include <filesystem>
#include <string>

namespace viewer {

// The album file a start reads. Only the first argument counts:
// - a file whose end holds an album (its block index passes the checks) is read whatever its
//   name, so that album programs made for Windows (".exe" files with the album appended) open;
// - a file whose extension, without regard to case, is ".ebk" is read even without an album at
//   its end: the start then reports what is wrong with it;
// - anything else (no argument, no such file, no album at its end) selects the program's own
//   file, which carries an album appended to it.
// A wrong argument is never an error; `note` then says in one line why it was not used.
struct AlbumChoice {
  std::filesystem::path path;
  std::string note;  // empty when there was no argument or it was used
};

AlbumChoice ChooseAlbum(const QStringList& arguments, const std::filesystem::path& ownFile);

}  // namespace viewer
