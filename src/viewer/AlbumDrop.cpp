// Dropping an album file on the book window: the dropped album takes the place of the one on
// show, as if the viewer had been started with it.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <stdexcept>

#include "album/AlbumProbe.h"
#include "album/HeaderBlock.h"
#include "players/MusicPlayer.h"
#include "viewer/ContextMenu.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"

namespace viewer {

namespace {

// The first local file among the dropped items; empty when there is none.
std::filesystem::path DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return QFile::encodeName(url.toLocalFile()).toStdString();
  return {};
}

}  // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).empty()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
  const std::filesystem::path file = DroppedFile(event->mimeData());
  if (file.empty()) return;
  event->acceptProposedAction();
  // The album changes from the event loop, after the platform has finished with its drop.
  QMetaObject::invokeMethod(
      this, [this, file] { RunGuarded([this, file] { OpenDroppedAlbum(file); }); }, Qt::QueuedConnection);
}

void TfrmMain::OpenDroppedAlbum(const std::filesystem::path& file) {
  // The album on show stays unless the dropped one can be read up to its header block.
  const album::AlbumProbe probe = album::ProbeAlbumFile(file);
  if (!probe.holdsAlbum)
    throw std::runtime_error((tr("无法打开相册 %1").arg(QString::fromStdString(file.string())) + u'\n' +
                              tr("详情：") + QStringLiteral("no album at the end of the file (") +
                              QString::fromStdString(probe.reason) + u')')
                                 .toStdString());
  {
    const album::AlbumSource source = album::AlbumSource::FromFile(file);
    album::ReadHeaderBlock(source, album::ReadBlockIndex(source));
  }
  // A page turn or another command that runs finishes first.
  commands_.Run([this, file] { ReplaceAlbum(file); });
}

void TfrmMain::ReplaceAlbum(const std::filesystem::path& file) {
  CloseAlbum();
  albumPath_ = file;
  OpenAlbum();
  ApplyMuteToMusic();
  LoadPage(1, true);
  if (PageCount_ > 3) LoadPage(2, false);
  // The new album's automatic-turning setting applies as at a first start.
  Activated_ = false;
  FormActivate();
}

// Everything read from the album on show is let go: its music stops and its file closes, its page
// objects are freed, its settings and pictures are forgotten.
void TfrmMain::CloseAlbum() {
  SwitchAutoOff();
  MusicPlayer_.reset();
  musicStarted_ = false;
  ClearPageObjects();
  AlbumStream_.reset();
  startedWithAlbum_ = false;
  setWindowTitle(AppTitle());
  BlockList_ = {};
  PageRecord_ = {};
  Settings_ = {};
  PageCount_ = 0;
  CurrentPage_ = 0;
  for (gfx::JpegPicture* picture :
       {&CoverPicture_, &BackCoverPicture_, &LeftPagePicture_, &RightPagePicture_, &SlideShowPicture_})
    *picture = {};
}

}  // namespace viewer
