#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "pageobjects/BrokenObject.h"
#include "support/BookAlbums.h"
#include "viewer/Desktop.h"
#include "viewer/LinkOpener.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"
#include "viewer/MyPanel.h"
#include "viewer/PageCanvas.h"

namespace viewertest {

// The desktops of the layout examples.
inline const viewer::DesktopMetrics kWideDesktop{gfx::Rect{0, 0, 1366, 728}, 1366, 768};
inline const viewer::DesktopMetrics kNarrowDesktop{gfx::Rect{0, 0, 1024, 738}, 1024, 768};

constexpr int kPageWidth = testsupport::kPageWidth;
constexpr int kPageHeight = testsupport::kPageHeight;

// A message box the window would have shown.
struct Message {
  viewer::MessageIcon icon;
  QString text;
};

// Makes sure the one QApplication of the test program exists (offscreen, silent audio, a
// temporary folder of its own) and returns the folder the tests write albums to.
std::filesystem::path TestDirectory();

// An album of `pageCount` pages (front cover, inner pages, back cover) with small skin pictures,
// the usual settings, a page-turn sound and, when asked, music. Inner page p carries one picture
// named "Picture<p>" at design (0, 38), 633 x 500.
album::AlbumContent MakeAlbum(int pageCount, bool withMusic = false);
album::RecordContent PictureRecord(const std::string& name, int left, int top, int width, int height);
album::RecordContent LabelRecord(const std::string& name, const std::string& url, int left = 10,
                                 int top = 540);
std::filesystem::path WriteAlbum(const album::AlbumContent& content, const std::string& fileName);

// Records message boxes and opened web addresses instead of showing and opening them.
class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a viewer on the album file (as its first argument), not yet shown.
  std::unique_ptr<viewer::TfrmMain> Start(const std::filesystem::path& albumFile,
                                          const viewer::DesktopMetrics& desktop = kWideDesktop);
  std::unique_ptr<viewer::TfrmMain> StartWith(viewer::ViewerOptions options);

  // The page objects on show, by name (the marks of objects that failed left out).
  static std::vector<std::string> ObjectNames(const viewer::TfrmMain& window);
  // The marks that stand in the place of objects that failed, in the order they were made.
  static std::vector<const pageobjects::TBrokenObject*> Marks(const viewer::TfrmMain& window);
  // Runs the posted events (the page link's request).
  static void RunPostedEvents();
  // Runs the event loop until everything the events so far have queued has run: posted events,
  // queued calls and zero-time timers run in the order they were made, so once a call queued now
  // has run, a menu that a click would have opened by a queued call is open.
  static void RunQueuedCalls();

  std::vector<Message> messages_;
  std::vector<QUrl> opened_;
};

}  // namespace viewertest
