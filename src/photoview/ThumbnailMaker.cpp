/*
 * Draws thumbnails on one or two worker threads that share a queue of wanted views. Want replaces
 * the queue and wakes the workers; each takes a view from the front, draws it with its own
 * renderer and emits Made. The mutex guards the queue, the set of views taken and the stop flag.
 */
#include "photoview/ThumbnailMaker.h"

#include <algorithm>
#include <memory>

#include "album/AlbumSource.h"

namespace photoview {

ThumbnailMaker::ThumbnailMaker(std::filesystem::path album, bookview::ScreenSize screen, QSize size)
    : album_(std::move(album)), screen_(screen), size_(size) {
  // hardware_concurrency() may return 0 when the number is unknown; the clamp still gives one
  // thread.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Run(); });
}

ThumbnailMaker::~ThumbnailMaker() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so that a worker between testing the flag and going to sleep cannot
    // miss the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ThumbnailMaker::Want(const std::vector<int>& views) {
  {
    std::lock_guard lock(mutex_);
    wanted_.clear();
    for (int view : views)
      if (!made_.contains(view)) wanted_.push_back(view);
  }
  wake_.notify_all();
}

void ThumbnailMaker::Run() {
  // The album is opened and its header read here, not on the window's thread. A fault there
  // leaves every picture null.
  std::unique_ptr<album::AlbumSource> source;
  // Declared after source, so it is destroyed before the album it was built on.
  std::unique_ptr<bookview::ViewRenderer> renderer;
  std::vector<bookview::BookView> views;
  try {
    source = std::make_unique<album::AlbumSource>(album::AlbumSource::FromFile(album_));
    renderer = std::make_unique<bookview::ViewRenderer>(*source, screen_);
    views = bookview::AllViews(renderer->PageCount());
  } catch (const std::exception&) {
    renderer.reset();
  }
  for (;;) {
    int view = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !wanted_.empty(); });
      if (stopping_) return;
      view = wanted_.front();
      wanted_.pop_front();
      // Marked when taken, not when drawn, under the same lock: a Want during the drawing does not
      // queue the view again. A view that came out null is not retried either.
      made_.insert(view);
    }
    // Drawn and emitted without the lock, so Want does not wait for a picture.
    emit Made(view, renderer != nullptr ? Draw(*renderer, views, view) : QImage());
  }
}

QImage ThumbnailMaker::Draw(const bookview::ViewRenderer& renderer,
                            const std::vector<bookview::BookView>& views, int view) const {
  if (view < 0 || view >= static_cast<int>(views.size())) return {};
  try {
    // A page that fails is drawn as far as it goes, as the window shows it.
    std::vector<std::string> faults;
    const QImage whole = renderer.Render(views[view].plan, faults);
    return whole.scaled(size_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace photoview
