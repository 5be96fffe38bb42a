// The album's header block as the window uses it: settings, the page-turn sound and the music
// extracted to the temporary folder, the music started, the skin pictures, the first layout.
#include "album/HeaderBlock.h"
#include "pageobjects/TempFolder.h"
#include "players/MusicPlayer.h"
#include "viewer/MainWindow.h"

namespace viewer {

namespace {

// The sound and the music are written again only when the file there has another size: a file of
// the same size is taken as the same file, so they survive between runs.
void ExtractWhenChanged(const album::AlbumSource& source, const album::HeaderBlock& header,
                        album::HeaderItem item, const std::filesystem::path& file) {
  const int64_t size = header.items[item].size;
  if (size <= 0 || size == pageobjects::FileSizeOf(file)) return;
  pageobjects::WriteFileInFolder(file.parent_path(), file.filename().string(),
                                 album::ReadHeaderItem(source, header, item));
}

}  // namespace

void TfrmMain::ReadHeaderBlock() {
  if (BlockList_.lines.empty()) return;
  const album::HeaderBlock header = album::ReadHeaderBlock(*AlbumStream_, BlockList_);
  Settings_ = header.settings;
  ExtractWhenChanged(*AlbumStream_, header, album::kItemTurnSound, TurnSoundFile_);
  if (header.HasMusic()) {
    ExtractWhenChanged(*AlbumStream_, header, album::kItemMusic, MusicFile_);
    StartMusic();
  }
  const auto picture = [&](album::HeaderItem item) {
    gfx::JpegPicture jpeg(album::ReadHeaderItem(*AlbumStream_, header, item));
    if (!jpeg.IsEmpty()) jpeg.Width();  // reads the header now: a broken picture fails the start
    return jpeg;
  };
  CoverPicture_ = picture(album::kItemCoverPicture);
  BackCoverPicture_ = picture(album::kItemBackCoverPicture);
  LeftPagePicture_ = picture(album::kItemLeftPagePicture);
  RightPagePicture_ = picture(album::kItemRightPagePicture);
  SlideShowPicture_ = picture(album::kItemSlideShowPicture);
  LayoutPages();
}

// The viewer runs without music when there is no audio output or the file cannot be played.
void TfrmMain::StartMusic() {
  try {
    MusicPlayer_ = std::make_unique<players::MusicPlayer>();
  } catch (const std::exception&) {
    return;
  }
  // Played to its end, the music starts again: it loops for the whole run. Opening the file also
  // reports "stopped"; that one is no end of the music, which the start below plays once.
  const auto connection =
      connect(MusicPlayer_.get(), &players::MusicPlayer::PlayStateChange, this, [this](int state) {
        if (state == players::psStopped && MusicPlayer_ && musicStarted_) MusicPlayer_->Play();
      });
  try {
    MusicPlayer_->SetUrl(MusicFile_.string());
    MusicPlayer_->Play();
    musicStarted_ = true;
  } catch (const std::exception&) {
    disconnect(connection);
  }
}

}  // namespace viewer
