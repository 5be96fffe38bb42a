#include "viewer/AlbumChoice.h"

#include <QFile>
#include <QFileInfo>

#include "album/AlbumProbe.h"

namespace viewer {

AlbumChoice ChooseAlbum(const QStringList& arguments, const std::filesystem::path& ownFile) {
  if (arguments.isEmpty()) return {ownFile, {}};
  const QString& first = arguments.front();
  // The file name as the system spells it, whatever the locale made of it.
  const std::filesystem::path argument = QFile::encodeName(first).toStdString();
  const std::string fallback = "; showing the program's own album";
  if (!QFileInfo(first).isFile()) return {ownFile, argument.string() + ": no such file" + fallback};
  const album::AlbumProbe probe = album::ProbeAlbumFile(argument);
  if (probe.holdsAlbum || first.toLower().endsWith(QStringLiteral(".ebk"))) return {argument, {}};
  return {ownFile, argument.string() + ": no album at the end of the file (" + probe.reason + ")" + fallback};
}

}  // namespace viewer
