#include "players/flashweb/FlashViewPool.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "players/flashweb/FlashView.h"

namespace players::flashweb {

namespace {

struct Pool {
  // The hidden parent of idle views: never shown, so they get no window of their own.
  std::unique_ptr<QWidget> shelf;
  std::vector<QPointer<FlashView>> idle;
  // Counts down from the moment no movie is on show; the warm view goes when it ends.
  QPointer<QTimer> lifetime;  // the application's child: it goes with it
  int onShow = 0;             // views taken and not yet returned
  bool closed = false;
  bool trimDue = false;
  // Views still here when the program ends without the application's quit (a test program) are
  // left to the end of the process: widgets and the web engine must not be taken apart among
  // the static destructors, in an order nobody chose.
  ~Pool() { (void)shelf.release(); }
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

QWidget* Shelf() {
  Pool& pool = ThePool();
  if (!pool.shelf) {
    pool.shelf = std::make_unique<QWidget>();
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
      Pool& p = ThePool();
      p.closed = true;
      delete p.lifetime;
      p.idle.clear();
      p.shelf.reset();  // deletes the idle views with it
    });
  }
  return pool.shelf.get();
}

// Lets go of idle views beyond `keep`: those still starting first, then the longest idle.
void KeepIdle(size_t keep) {
  auto& idle = ThePool().idle;
  std::stable_partition(idle.begin(), idle.end(),
                        [](const auto& view) { return view.isNull() || !view->Ready(); });
  while (idle.size() > keep) {
    if (idle.front() != nullptr) idle.front()->deleteLater();
    idle.erase(idle.begin());
  }
}

// Once the page change that returned a view is over (the new page has taken the views it
// needs), the idle views but the warm one go with their memory.
void TrimAfterThisChange() {
  Pool& pool = ThePool();
  if (pool.trimDue || pool.closed) return;
  pool.trimDue = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    Pool& p = ThePool();
    p.trimDue = false;
    if (!p.closed) KeepIdle(kWarmFlashViews);
  });
}

QTimer& Lifetime() {
  Pool& pool = ThePool();
  if (!pool.lifetime) {
    pool.lifetime = new QTimer(QCoreApplication::instance());
    pool.lifetime->setSingleShot(true);
    pool.lifetime->setInterval(kWarmFlashViewLifetime);
    QObject::connect(pool.lifetime, &QTimer::timeout, [] {
      if (ThePool().onShow == 0) KeepIdle(0);
    });
  }
  return *pool.lifetime;
}

// Forgets idle views that have gone, and lets go of those whose renderer has gone.
void DropGone() {
  auto& idle = ThePool().idle;
  for (const QPointer<FlashView>& view : idle)
    if (view != nullptr && view->Broken()) view->deleteLater();
  idle.erase(std::remove_if(idle.begin(), idle.end(),
                            [](const QPointer<FlashView>& view) { return view.isNull() || view->Broken(); }),
             idle.end());
}

}  // namespace

void WarmFlashViews() {
  Pool& pool = ThePool();
  if (pool.closed) return;
  DropGone();
  if (!pool.idle.empty()) return;
  pool.idle.emplace_back(new FlashView(Shelf()));
}

FlashView* TakeFlashView(QWidget* parent) {
  Pool& pool = ThePool();
  DropGone();
  FlashView* view = nullptr;
  if (!pool.idle.empty()) {
    // A ready view first, else the one that has been starting longest.
    auto chosen = std::find_if(pool.idle.begin(), pool.idle.end(), [](const auto& v) { return v->Ready(); });
    if (chosen == pool.idle.end()) chosen = pool.idle.begin();
    view = chosen->data();
    pool.idle.erase(chosen);
    view->setParent(parent);
  } else {
    view = new FlashView(parent);
  }
  ++pool.onShow;
  if (!pool.closed) Lifetime().stop();
  return view;
}

void ReturnFlashView(FlashView* view) {
  if (view == nullptr) return;
  view->Stop();
  view->hide();
  Pool& pool = ThePool();
  pool.onShow = std::max(0, pool.onShow - 1);
  if (pool.onShow == 0 && !pool.closed) Lifetime().start();
  DropGone();
  if (pool.closed || view->Broken() || static_cast<int>(pool.idle.size()) >= kIdleFlashViews) {
    view->setParent(nullptr);
    if (pool.closed)
      delete view;  // the event loop has ended; the engine's profile goes next
    else
      view->deleteLater();
    return;
  }
  view->setParent(Shelf());
  pool.idle.emplace_back(view);
  TrimAfterThisChange();
}

void DropIdleFlashViews() {
  KeepIdle(0);
}

void SetWarmFlashViewLifetime(std::chrono::milliseconds lifetime) {
  QTimer& timer = Lifetime();
  const bool counting = timer.isActive();
  timer.setInterval(lifetime);
  if (counting) timer.start();
}

int IdleFlashViewCount() {
  DropGone();
  return static_cast<int>(ThePool().idle.size());
}

}  // namespace players::flashweb
