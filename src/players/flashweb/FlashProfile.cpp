#include "players/flashweb/FlashProfile.h"

#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <cstdlib>
#include <stdexcept>

#include "players/FlashPlayerFiles.h"
#include "players/flashweb/FlashPage.h"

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

void Reply(QWebEngineUrlRequestJob* job, const QByteArray& type, QByteArray data) {
  auto* buffer = new QBuffer(job);
  buffer->setData(std::move(data));
  job->reply(type, buffer);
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
  if (kind == u"page" || kind == u"movie") {
    const auto movie = movies_.find(name);
    if (movie == movies_.end()) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    } else if (kind == u"page") {
      Reply(job, "text/html", FlashPageHtml(name, movie->second));
    } else {
      QByteArray data = ReadWhole(movie->second.file);
      if (data.isEmpty())
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      else
        Reply(job, "application/x-shockwave-flash", std::move(data));
    }
    return;
  }
  const std::filesystem::path file =
      kind == u"ruffle" ? FlashPlayerFile(playerFolder_, name) : std::filesystem::path();
  QByteArray data = file.empty() ? QByteArray() : ReadWhole(file);
  if (data.isEmpty()) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  Reply(job, name.endsWith(u".wasm") ? "application/wasm" : "text/javascript", std::move(data));
}

void PrepareEngine() {
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Secure, so that the player's WebAssembly and audio work as on an https page; its own origin,
  // so that the page's requests for its files are same-origin.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The engine's sandbox refuses to start for root; the pages show only our own files.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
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
  run.profile = profile;
  QObject::connect(profile, &QObject::destroyed, [] { TheRun() = Run{}; });
  return profile;
}

FlashSchemeHandler* Movies() {
  Profile();
  return TheRun().movies;
}

QUrl PageUrl(const QString& key) {
  return QUrl(QStringLiteral("%1://%2/page/%3").arg(QLatin1String(kScheme), QLatin1String(kHost), key));
}

}  // namespace players::flashweb
