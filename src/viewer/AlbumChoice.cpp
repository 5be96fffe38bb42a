#include "viewer/AlbumChoice.h"

#include <QFileInfo>

namespace viewer {

std::filesystem::path ChooseAlbumArgument(const QStringList& arguments) {
  if (arguments.isEmpty()) return {};
  const QString& first = arguments.front();
  const QFileInfo info(first);
  if (!info.isFile() || !first.toLower().endsWith(QStringLiteral(".ebk"))) return {};
  return std::filesystem::path(first.toStdString());
}

std::filesystem::path AlbumSourcePath(const QStringList& arguments, const std::filesystem::path& ownFile) {
  std::filesystem::path chosen = ChooseAlbumArgument(arguments);
  return chosen.empty() ? ownFile : chosen;
}

}  // namespace viewer
