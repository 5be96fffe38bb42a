#include "players/flashweb/FlashView.h"

#include <QChildEvent>
#include <QWebEnginePage>
#include <cstdlib>
#include <iostream>

#include "players/flashweb/FlashPage.h"

namespace players::flashweb {

namespace {

// A player that has not drawn its first frame by then is given up (it goes on showing the
// stand-in). Starting takes seconds: the engine, then the emulator's module is compiled.
constexpr int kStartLimitMs = 60000;

// The player's page: it goes nowhere but its own address and keeps its console messages to
// itself unless the viewer is asked for them.
class PlayerPage : public QWebEnginePage {
 public:
  PlayerPage(QWebEngineProfile* profile, QUrl home, QObject* parent)
      : QWebEnginePage(profile, parent), home_(std::move(home)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    return !isMainFrame || url == home_;
  }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                const QString& source) override {
    if (std::getenv("EBKVIEW_DEBUG") != nullptr)
      std::cerr << "flash: " << message.toStdString() << " (" << source.toStdString() << ":" << line << ")\n";
  }

 private:
  QUrl home_;
};

}  // namespace

FlashView::FlashView(const MovieEntry& movie, QObject* inputFilter, QWidget* parent)
    : QWebEngineView(parent), inputFilter_(inputFilter) {
  setContextMenuPolicy(Qt::NoContextMenu);
  movies_ = Movies();
  key_ = movies_->AddMovie(movie);
  const QUrl home = PageUrl(key_);
  auto* page = new PlayerPage(Profile(), home, this);
  page->setBackgroundColor(Qt::black);
  setPage(page);

  const auto settle = [this](bool playing) {
    if (settled_) return;
    settled_ = true;
    startLimit_.stop();
    if (playing)
      emit Playing();
    else
      emit Failed();
  };
  connect(page, &QWebEnginePage::titleChanged, this, [settle](const QString& title) {
    if (title == QLatin1String(kPlayingTitle)) settle(true);
    if (title == QLatin1String(kFailedTitle)) settle(false);
  });
  connect(page, &QWebEnginePage::loadFinished, this, [settle](bool ok) {
    if (!ok) settle(false);
  });
  connect(page, &QWebEnginePage::renderProcessTerminated, this, [settle] { settle(false); });
  startLimit_.setSingleShot(true);
  connect(&startLimit_, &QTimer::timeout, this, [settle] { settle(false); });
  startLimit_.start(kStartLimitMs);

  for (QObject* child : children()) FilterInputOf(child);
  load(home);
}

FlashView::~FlashView() {
  if (movies_ != nullptr) movies_->RemoveMovie(key_);
}

bool FlashView::event(QEvent* event) {
  // The engine replaces the widget that takes the input (the focus proxy) when the page's
  // renderer changes; each new one gets the filter as it arrives.
  if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
    FilterInputOf(static_cast<QChildEvent*>(event)->child());
  return QWebEngineView::event(event);
}

void FlashView::FilterInputOf(QObject* child) {
  if (!child->isWidgetType()) return;
  child->removeEventFilter(inputFilter_);  // at most once
  child->installEventFilter(inputFilter_);
}

}  // namespace players::flashweb
