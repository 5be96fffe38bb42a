// Dropping an album file on the book window: the dropped album replaces the one on show, with
// everything of the old one let go; what is not an album is refused and the book stays.
#include <unistd.h>

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <fstream>

#include "TurnFixture.h"
#include "pageobjects/TempFolder.h"
#include "players/MusicPlayer.h"
#include "support/ToneFiles.h"
#include "viewer/ContextMenu.h"

namespace viewertest {
namespace {

// The files this process holds open, by their paths.
std::vector<std::string> OpenFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    if (!error) files.push_back(target.string());
  }
  return files;
}

bool IsOpen(const std::filesystem::path& file) {
  const auto files = OpenFiles();
  return std::find(files.begin(), files.end(), file.string()) != files.end();
}

class DropTest : public TurnTest {
 protected:
  // Delivers a drag onto the window and the drop as the platform does: to the window's QWindow,
  // which hands them to the widget under the point that takes drops. Returns whether the drag was
  // accepted.
  static bool Drop(viewer::TfrmMain& window, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(window.width() / 2, window.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &drop);
    RunPostedEvents();  // the album changes after the drop has been handled
    return true;
  }

  static QUrl FileUrl(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string()));
  }

  std::unique_ptr<viewer::TfrmMain> OpenFirstAlbum() {
    album::AlbumContent first = MakeAlbum(4);
    first.header.settings.AutoTurn = 0;
    first.header.music = testsupport::ToneMp3Bytes("drop-first.mp3", 3.0);
    auto window = Open(first, "first.ebk");
    firstAlbum_ = window->AlbumPath();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_NE(window->MusicPlayer(), nullptr);
    return window;
  }

  std::filesystem::path firstAlbum_;
};

TEST_F(DropTest, DroppedAlbumReplacesTheOneOnShow) {
  auto window = OpenFirstAlbum();
  ASSERT_TRUE(IsOpen(firstAlbum_));
  const std::string firstMusic = window->MusicPlayer()->Url();

  album::AlbumContent second = MakeAlbum(8);
  second.header.settings.AutoTurn = 0;
  second.header.music = testsupport::ToneMp3Bytes("drop-second.mp3", 2.0);
  second.pages[1].records.push_back(LabelRecord("Caption1", "https://example.org/"));
  const auto secondFile = WriteAlbum(second, "second album.ebk");
  ASSERT_TRUE(Drop(*window, {FileUrl(secondFile)}));

  EXPECT_TRUE(messages_.empty()) << messages_.front().text.toStdString();
  EXPECT_EQ(window->AlbumPath(), secondFile);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("second album")) << "the title names the new album";
  EXPECT_TRUE(window->StartedWithAlbum());
  EXPECT_EQ(window->PageCount(), 8);
  EXPECT_EQ(ObjectNames(*window), (std::vector<std::string>{"Picture1", "Caption1", "Picture2"}));
  EXPECT_EQ(window->CurrentPage(), 2);
  // The old album is closed and its music gone; the new music plays from the same file name.
  EXPECT_FALSE(IsOpen(firstAlbum_));
  EXPECT_TRUE(IsOpen(secondFile));
  ASSERT_NE(window->MusicPlayer(), nullptr);
  EXPECT_EQ(window->MusicPlayer()->State(), players::psPlaying);
  EXPECT_EQ(pageobjects::FileSizeOf(window->MusicFile()), static_cast<int64_t>(second.header.music.size()));
  EXPECT_EQ(window->MusicPlayer()->Url(), firstMusic);
  // The new album's settings apply: it does not turn by itself.
  EXPECT_FALSE(window->chkAuto()->isChecked());
  EXPECT_FALSE(window->Timer1()->isActive());

  // The book turns on through the new album.
  window->mnuNextClick();
  EXPECT_EQ(window->CurrentPage(), 4);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(DropTest, WhatIsNotAnAlbumIsRefusedAndTheBookStays) {
  auto window = OpenFirstAlbum();
  const players::MusicPlayer* music = window->MusicPlayer();
  const auto photo = TestDirectory() / "dropped.jpg";
  std::ofstream(photo, std::ios::binary) << "\xFF\xD8 a photograph \xFF\xD9";
  ASSERT_TRUE(Drop(*window, {FileUrl(photo)}));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, viewer::MessageIcon::Critical);
  EXPECT_TRUE(messages_[0].text.startsWith(QStringLiteral("无法打开相册")))
      << messages_[0].text.toStdString();
  EXPECT_EQ(window->AlbumPath(), firstAlbum_);
  EXPECT_EQ(window->PageCount(), 4);
  EXPECT_EQ(ObjectNames(*window), (std::vector<std::string>{"Picture1", "Picture2"}));
  EXPECT_EQ(window->MusicPlayer(), music);
  EXPECT_EQ(music->State(), players::psPlaying);

  // A web address is not a file: the drag is not taken at all.
  EXPECT_FALSE(Drop(*window, {QUrl(QStringLiteral("https://example.org/album.ebk"))}));
  EXPECT_EQ(messages_.size(), 1u);
}

}  // namespace
}  // namespace viewertest
