/*
 * Turns the command line into the path of the album to open and words the outcome for the terminal
 * and the window. ChooseAlbum starts from the program's own file and replaces it only when the
 * first argument is accepted; a refusal leaves that path in place and records the argument and the
 * cause. Note and Message read only these recorded fields, so either can be called without the
 * other.
 */
#include "viewer/AlbumChoice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "album/AlbumProbe.h"

namespace viewer {

AlbumChoice ChooseAlbum(const QStringList& arguments, const std::filesystem::path& ownFile) {
  AlbumChoice choice;
  choice.path = ownFile;
  if (arguments.isEmpty()) return choice;
  // The early return above keeps this from going negative; three arguments give 2.
  choice.ignoredArguments = static_cast<int>(arguments.size()) - 1;
  const QString& first = arguments.front();
  // The file name as the system spells it, whatever the locale made of it.
  const std::filesystem::path argument = QFile::encodeName(first).toStdString();
  const QFileInfo info(first);
  // Folders are tested first because they fail isFile too and would be reported as missing.
  if (info.isDir()) {
    choice.refusal = AlbumChoice::Refusal::Folder;
  } else if (!info.isFile()) {
    choice.refusal = AlbumChoice::Refusal::NoSuchFile;
  } else {
    const album::AlbumProbe probe = album::ProbeAlbumFile(argument);
    // A name such as "A.EBK" passes even when the probe fails; refusal then stays None and the
    // probe's reason is dropped.
    if (probe.holdsAlbum || first.toLower().endsWith(QStringLiteral(".ebk"))) {
      choice.path = argument;
      return choice;
    }
    choice.refusal = AlbumChoice::Refusal::NoAlbum;
    choice.reason = probe.reason;
  }
  choice.refused = argument;
  return choice;
}

std::string AlbumChoice::Note() const {
  std::string note;
  const std::string fallback = "; showing the program's own album";
  switch (refusal) {
    case Refusal::None:
      break;
    case Refusal::NoSuchFile:
      note = refused.string() + ": no such file" + fallback;
      break;
    case Refusal::Folder:
      note = refused.string() + ": a folder, not an album" + fallback;
      break;
    case Refusal::NoAlbum:
      note = refused.string() + ": no album at the end of the file (" + reason + ")" + fallback;
      break;
  }
  if (ignoredArguments > 0) {
    if (!note.empty()) note += "; ";
    note += std::to_string(ignoredArguments) + " more argument(s) ignored: one album opens at a time";
  }
  return note;
}

QString AlbumChoice::Message() const {
  const QString name = QFile::decodeName(refused.string().c_str());
  QString message;
  switch (refusal) {
    case Refusal::None:
      break;
    case Refusal::NoSuchFile:
      message = QCoreApplication::translate("AlbumChoice", "找不到文件“%1”。").arg(name);
      break;
    case Refusal::Folder:
      message = QCoreApplication::translate("AlbumChoice", "“%1”是一个文件夹，不是相册。").arg(name);
      break;
    case Refusal::NoAlbum:
      message = QCoreApplication::translate("AlbumChoice", "“%1”不是相册：文件里没有相册数据。").arg(name);
      break;
  }
  // Tested before the ignored arguments add their text, so a message about those alone doesn't
  // claim a fallback.
  if (!message.isEmpty())
    message += u'\n' + QCoreApplication::translate("AlbumChoice", "现在打开的是程序自带的相册。");
  if (ignoredArguments > 0) {
    if (!message.isEmpty()) message += u'\n';
    message +=
        QCoreApplication::translate("AlbumChoice", "一次只能打开一本相册，命令行上其余的 %1 个文件没有打开。")
            .arg(ignoredArguments);
  }
  return message;
}

}  // namespace viewer
