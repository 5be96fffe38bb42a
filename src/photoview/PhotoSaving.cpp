/*
 * Picks a folder for a picture and writes its bytes there under a name not yet taken. One chooser,
 * kept for the whole program, stands in for the file dialog when it is set; the last folder lives
 * in the user's settings. The functions do not call one another in turn, so the caller joins them:
 * find the start folder, ask, remember the answer, then write.
 */
#include "photoview/PhotoSaving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace photoview {

namespace {

const char* const kFolderKey = "photo/saveFolder";

FolderChooser& Chooser() {
  static FolderChooser chooser;
  return chooser;
}

QSettings Settings() {
  return QSettings(QStringLiteral("ebkview"), QStringLiteral("ebkview"));
}

// "name.jpg", "name (2).jpg", "name (3).jpg" ...
QString Numbered(const QString& fileName, int number) {
  if (number == 1) return fileName;
  // The number goes before the last extension only: "a.b.jpg" with 2 gives "a.b (2).jpg", and
  // "photo", which has no extension, gives "photo (2)".
  const QFileInfo info(fileName);
  const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
  return info.completeBaseName() + QStringLiteral(" (%1)").arg(number) + suffix;
}

}  // namespace

void SetFolderChooser(FolderChooser chooser) {
  Chooser() = std::move(chooser);
}

QString ChooseFolder(QWidget* parent, const QString& start) {
  if (Chooser()) return Chooser()(parent, start);
  return QFileDialog::getExistingDirectory(parent, QCoreApplication::translate("photoview", "保存原图到"),
                                           start);
}

QString LastSaveFolder() {
  const QString folder = Settings().value(QLatin1String(kFolderKey)).toString();
  // The remembered folder may have been deleted or unmounted since, so it is checked on each call.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  // The desktop names a pictures folder whether or not it was ever made; a dialog started in a
  // folder that is not there cannot choose.
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

void RememberSaveFolder(const QString& folder) {
  Settings().setValue(QLatin1String(kFolderKey), folder);
}

QString SaveUnderFreeName(const QString& folder, const QString& fileName, std::span<const uint8_t> bytes) {
  const QDir dir(folder);
  QString path;
  for (int number = 1;; ++number) {
    path = dir.filePath(Numbered(fileName, number));
    if (!QFileInfo::exists(path)) break;
  }
  QSaveFile file(path);
  // A short write counts as a failure, like a failed open. QSaveFile collects the bytes in a
  // temporary file and commit() moves it to path, so stopping earlier leaves nothing under that
  // name.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
                       file.commit();
  if (!written)
    throw std::runtime_error(QCoreApplication::translate("photoview", "无法保存图片 %1：%2")
                                 .arg(path, file.errorString())
                                 .toStdString());
  return path;
}

}  // namespace photoview
