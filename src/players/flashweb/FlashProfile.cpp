#include "players/flashweb/FlashProfile.h"

#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <cstdlib>
#include <stdexcept>

#include "players/FlashEngine.h"
#include "players/FlashLoopOff.h"
#include "players/FlashPlayerFiles.h"
#include "players/WebEngineSwitches.h"
#include "players/flashweb/FlashPage.h"
#include "swf/SwfWriter.h"

namespace players::flashweb {

namespace {

// The pages ask for nothing outside our scheme; anything else (a movie's own links and loads,
// which the player is told to refuse anyway) is stopped here.
class OnlyOurScheme : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (info.requestUrl().scheme() != QLatin1String(kScheme)) info.block(true);
  }
};

QByteArray ReadWhole(const std::filesystem::path& file) {
  QFile in(QString::fromStdString(file.string()));
  if (!in.open(QIODevice::ReadOnly)) return {};
  return in.readAll();
}

void Reply(QWebEngineUrlRequestJob* job, const QByteArray& type, const QByteArray& data) {
  auto* buffer = new QBuffer(job);
  buffer->setData(data);
  job->reply(type, buffer);
}

// The movie that warms a page up: one empty frame.
QByteArray WarmMovie() {
  static const QByteArray movie = [] {
    swf::SwfWriter writer(1, 1, 12);
    writer.ShowFrame();
    const std::vector<uint8_t> bytes = writer.Finish();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  }();
  return movie;
}

// A movie that is not to loop, made to stop at its last frame where that can be done exactly (the
// page pauses the others after one run).
QByteArray StopAtTheEnd(QByteArray movie) {
  std::optional<QByteArray> stopping = MovieStoppingAtItsEnd(movie);
  return stopping ? std::move(*stopping) : movie;
}

struct Run {
  QWebEngineProfile* profile = nullptr;
  FlashSchemeHandler* movies = nullptr;
};

Run& TheRun() {
  static Run run;
  return run;
}

}  // namespace

FlashSchemeHandler::FlashSchemeHandler(std::filesystem::path playerFolder, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), playerFolder_(std::move(playerFolder)) {}

QString FlashSchemeHandler::AddMovie(MovieEntry entry) {
  const QString key = QString::number(QRandomGenerator::system()->generate64(), 16);
  movies_[key] = std::move(entry);
  return key;
}

void FlashSchemeHandler::RemoveMovie(const QString& key) {
  movies_.erase(key);
}

void FlashSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  const QStringList parts = url.path().split(u'/', Qt::SkipEmptyParts);
  if (url.host() != QLatin1String(kHost) || parts.size() != 2 || job->requestMethod() != "GET") {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const QString& kind = parts[0];
  const QString& name = parts[1];
  if (kind == u"page") {
    if (name == QLatin1String(kPlayerPageName))
      Reply(job, "text/html", FlashPageHtml());
    else
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  } else if (kind == u"movie") {
    if (name == QLatin1String(kWarmMovieKey)) {
      Reply(job, "application/x-shockwave-flash", WarmMovie());
      return;
    }
    const auto movie = movies_.find(name);
    if (movie == movies_.end())
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    else
      ReplyFromFile(job, "application/x-shockwave-flash", movie->second.file, {},
                    movie->second.loop ? Transform() : StopAtTheEnd);
  } else if (kind == u"ruffle") {
    const std::filesystem::path file = FlashPlayerFile(playerFolder_, name);
    const QByteArray type = name.endsWith(u".wasm") ? "application/wasm" : "text/javascript";
    if (file.empty())
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    else if (const auto kept = playerFiles_.find(name); kept != playerFiles_.end())
      Reply(job, type, kept->second);
    else
      ReplyFromFile(job, type, file, name);
  } else {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  }
}

void FlashSchemeHandler::ReplyFromFile(QWebEngineUrlRequestJob* job, const QByteArray& type,
                                       const std::filesystem::path& file, const QString& keepAs,
                                       const Transform& transform) {
  // The emulator's module is 14 MB: it is read on a worker thread, once, and kept.
  QPointer<QWebEngineUrlRequestJob> waiting(job);
  QThreadPool::globalInstance()->start(
      [this, waiting, type, file, keepAs, transform, alive = QPointer(this)] {
        QByteArray data = ReadWhole(file);
        if (transform && !data.isEmpty()) data = transform(std::move(data));
        QMetaObject::invokeMethod(
            alive.data(),
            [this, waiting, type, keepAs, data = std::move(data)] {
              if (!keepAs.isEmpty() && !data.isEmpty()) playerFiles_[keepAs] = data;
              if (waiting.isNull()) return;
              if (data.isEmpty())
                waiting->fail(QWebEngineUrlRequestJob::UrlNotFound);
              else
                Reply(waiting.data(), type, data);
            },
            Qt::QueuedConnection);
      });
}

void PrepareEngine() {
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Secure, so that the player's WebAssembly and audio work as on an https page; its own origin,
  // so that the page's requests for its files are same-origin.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  AddPlayerEngineSwitches();
  // The engine's sandbox refuses to start for root. Movies are untrusted, so as root they play
  // only when the user has said that they may run without it.
  if (geteuid() == 0 && RootMayPlayWithoutSandbox()) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
}

QWebEngineProfile* Profile() {
  Run& run = TheRun();
  if (run.profile != nullptr) return run.profile;
  const std::filesystem::path folder = FlashPlayerFolder();
  if (folder.empty()) throw std::runtime_error("the Flash player's files are missing");
  auto* profile = new QWebEngineProfile(QCoreApplication::instance());  // off the record
  profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  profile->setSpellCheckEnabled(false);
  profile->setUrlRequestInterceptor(new OnlyOurScheme(profile));
  run.movies = new FlashSchemeHandler(folder, profile);
  profile->installUrlSchemeHandler(kScheme, run.movies);

  QWebEngineSettings* settings = profile->settings();
  // The viewer keeps clicks and keys away from the movie, so a click could never start its sound.
  settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
  settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
  // Nothing of the user's reaches a movie, and nothing of a movie's reaches the desktop: no
  // clipboard, no links to other programs (mailto: and the like), no pages dropped on it, no
  // storage on disk (the page keeps the movie's storage in memory, see FlashPage.cpp).
  settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
  settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
  settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
  settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
  settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
  settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
  run.profile = profile;
  QObject::connect(profile, &QObject::destroyed, [] { TheRun() = Run{}; });
  return profile;
}

FlashSchemeHandler* Movies() {
  Profile();
  return TheRun().movies;
}

QUrl PageUrl() {
  return QUrl(QStringLiteral("%1://%2/page/%3")
                  .arg(QLatin1String(kScheme), QLatin1String(kHost), QLatin1String(kPlayerPageName)));
}

}  // namespace players::flashweb
