#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "bookview/ViewRenderer.h"

namespace photoview {

// Draws small pictures of the book's views on threads of their own (two, or one on a machine with
// one core), each with its own view renderer and reading of the album file, apart from the
// window's, so that the window never waits for them. Only the views asked for are drawn, the
// latest wish first; each is drawn once.
class ThumbnailMaker : public QObject {
  Q_OBJECT

 public:
  // `screen` is the desktop the views are laid out for; each picture fits in `size`.
  ThumbnailMaker(std::filesystem::path album, bookview::ScreenSize screen, QSize size);
  // Waits for the pictures being drawn, if any, and draws no more.
  ~ThumbnailMaker() override;

  // The views now in sight, in the order they should come; replaces the earlier wish.
  void Want(const std::vector<int>& views);

 signals:
  // A picture is ready (delivered on the thread the maker belongs to). A view that cannot be
  // drawn at all comes as a null image.
  void Made(int view, QImage picture);

 private:
  void Run();
  QImage Draw(const bookview::ViewRenderer& renderer, const std::vector<bookview::BookView>& views,
              int view) const;

  std::filesystem::path album_;
  bookview::ScreenSize screen_;
  QSize size_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<int> wanted_;
  std::set<int> made_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace photoview
