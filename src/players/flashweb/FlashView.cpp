#include "players/flashweb/FlashView.h"

#include <QChildEvent>
#include <QFile>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <cstdlib>
#include <iostream>

#include "players/FlashLoopOff.h"
#include "players/flashweb/FlashPage.h"

namespace players::flashweb {

namespace {

// A movie that has not drawn its first frame by then is given up (it goes on showing the
// stand-in). The first start takes seconds: the engine, then the emulator's module is compiled.
constexpr int kStartLimitMs = 60000;

// The player's page: it goes nowhere but its own address (no frame of it goes anywhere), opens
// no dialog or file chooser, is granted no permission, and keeps its console messages to itself
// unless the viewer is asked for them. A click that reached the page would count as the user's
// gesture, which the engine takes as leave to open these; so each is refused here, whatever
// reaches the page.
class PlayerPage : public QWebEnginePage {
 public:
  PlayerPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
              setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    return isMainFrame && url == PageUrl();
  }
  QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
  void javaScriptAlert(const QUrl&, const QString&) override {}
  bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
  bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                const QString& source) override {
    if (std::getenv("EBKVIEW_DEBUG") != nullptr)
      std::cerr << "flash: " << message.toStdString() << " (" << source.toStdString() << ":" << line << ")\n";
  }
};

// The first byte of a movie file ('F', 'C' or 'Z' for a Flash movie).
char SignatureOf(const std::filesystem::path& file) {
  QFile in(QString::fromStdString(file.string()));
  char first = 0;
  if (!in.open(QIODevice::ReadOnly) || !in.getChar(&first)) return 0;
  return first;
}

QString JsString(const QString& text) {
  QString quoted = text;
  quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
  return u'"' + quoted + u'"';
}

}  // namespace

FlashView::FlashView(QWidget* parent) : QWebEngineView(parent) {
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  movies_ = Movies();
  auto* page = new PlayerPage(Profile(), this);
  page->setBackgroundColor(Qt::black);
  setPage(page);
  connect(page, &QWebEnginePage::titleChanged, this, &FlashView::OnTitle);
  connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (ok || broken_) return;
    broken_ = true;
    emit ReadyChanged();
    Settle(false);
  });
  connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
    // Whether the movie was starting or had long played: the view shows nothing any more.
    broken_ = true;
    ready_ = false;
    emit ReadyChanged();
    if (!key_.isEmpty()) {
      settled_ = false;
      Settle(false);
    }
  });
  startLimit_.setSingleShot(true);
  connect(&startLimit_, &QTimer::timeout, this, [this] { Settle(false); });
  load(PageUrl());
}

FlashView::~FlashView() {
  if (movies_ != nullptr && !key_.isEmpty()) movies_->RemoveMovie(key_);
}

void FlashView::Play(const MovieEntry& movie, QObject* inputFilter) {
  Stop();
  SetInputFilter(inputFilter);
  settled_ = false;
  startLimit_.start(kStartLimitMs);
  if (broken_) {
    Settle(false);
    return;
  }
  waiting_ = movie;
  if (ready_) StartMovie();
}

void FlashView::StartMovie() {
  if (!waiting_ || movies_ == nullptr) return;
  const MovieEntry movie = *waiting_;
  waiting_.reset();
  key_ = movies_->AddMovie(movie);
  const auto literal = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
  page()->runJavaScript(QStringLiteral("ebkPlay(%1, %2, %3, %4)")
                            .arg(JsString(key_), literal(movie.loop),
                                 QString::fromLatin1(QualityName(movie.quality)),
                                 literal(!movie.loop && MovieCanStopAtItsEnd(SignatureOf(movie.file)))));
}

void FlashView::Stop() {
  waiting_.reset();
  startLimit_.stop();
  settled_ = true;
  SetInputFilter(nullptr);
  if (key_.isEmpty()) return;
  if (movies_ != nullptr) movies_->RemoveMovie(key_);
  key_.clear();
  if (!broken_) page()->runJavaScript(QStringLiteral("ebkStop()"));
}

void FlashView::OnTitle(const QString& title) {
  if (title == QLatin1String(kReadyTitle)) {
    ready_ = true;
    emit ReadyChanged();
    StartMovie();
    return;
  }
  const qsizetype colon = title.lastIndexOf(u':');
  if (colon < 0) return;
  const QString what = title.left(colon);
  const QString key = title.mid(colon + 1);
  if (key == QLatin1String(kWarmMovieKey) && what == QLatin1String(kFailedTitle)) {
    broken_ = true;
    emit ReadyChanged();
    Settle(false);
    return;
  }
  if (key.isEmpty() || key != key_) return;  // a movie that has since been stopped
  if (what == QLatin1String(kPlayingTitle)) Settle(true);
  if (what == QLatin1String(kFailedTitle)) Settle(false);
}

void FlashView::Settle(bool playing) {
  if (settled_) return;
  settled_ = true;
  startLimit_.stop();
  if (playing)
    emit Playing();
  else
    emit Failed();
}

void FlashView::SetInputFilter(QObject* filter) {
  if (inputFilter_ != nullptr)
    for (QObject* child : findChildren<QObject*>()) child->removeEventFilter(inputFilter_);
  inputFilter_ = filter;
  if (filter != nullptr)
    for (QObject* child : findChildren<QObject*>()) FilterInputOf(child);
}

bool FlashView::event(QEvent* event) {
  // The engine replaces the widget that takes the input (the focus proxy) when the page's
  // renderer changes; each new one gets the filter as it arrives.
  if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
    FilterInputOf(static_cast<QChildEvent*>(event)->child());
  return QWebEngineView::event(event);
}

void FlashView::FilterInputOf(QObject* child) {
  if (inputFilter_ == nullptr || !child->isWidgetType()) return;
  child->removeEventFilter(inputFilter_);  // at most once
  child->installEventFilter(inputFilter_);
}

}  // namespace players::flashweb
