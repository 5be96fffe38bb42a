#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

namespace viewer {

// The album file a start reads. Only the first argument counts:
// - a file whose end holds an album (its block index passes the checks) is read whatever its
//   name, so that album programs made for Windows (".exe" files with the album appended) open;
// - a file whose extension, without regard to case, is ".ebk" is read even without an album at
//   its end: the start then reports what is wrong with it;
// - anything else (no argument, no such file, a folder, no album at its end) selects the
//   program's own file, which carries an album appended to it.
// A wrong argument is no error: the reader is told why it was not used, and the book opens.
struct AlbumChoice {
  enum class Refusal { None, NoSuchFile, Folder, NoAlbum };

  std::filesystem::path path;
  Refusal refusal = Refusal::None;
  std::filesystem::path refused;  // the argument that was not used
  std::string reason;             // why a file holds no album, in the reader's own words
  int ignoredArguments = 0;       // arguments after the first: one album opens at a time

  // One line for the terminal; empty when there is nothing to say.
  std::string Note() const;
  // The same for the reader, in the window; empty when there is nothing to say.
  QString Message() const;
};

AlbumChoice ChooseAlbum(const QStringList& arguments, const std::filesystem::path& ownFile);

}  // namespace viewer
