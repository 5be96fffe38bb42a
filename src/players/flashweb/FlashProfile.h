#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QWebEngineUrlSchemeHandler>
#include <filesystem>
#include <functional>
#include <map>

#include "album/FlashControlData.h"

class QWebEngineProfile;

namespace players::flashweb {

// Our URL scheme. Every address the player's pages use is ebkflash://player/...:
//   /page/player   the page that plays movies (FlashPage.h),
//   /movie/<key>   the file of a movie handed to the handler, or the page's warm-up movie,
//   /ruffle/<name> one of the emulator's own files.
inline constexpr char kScheme[] = "ebkflash";
inline constexpr char kHost[] = "player";
inline constexpr char kPlayerPageName[] = "player";

// What one page plays.
struct MovieEntry {
  std::filesystem::path file;
  bool loop = true;
  album::FlashQuality quality = album::FlashQuality::High;
};

// Serves the scheme from the movies handed to it and the emulator's folder, and nothing else.
// Files are read on a worker thread; the emulator's files are kept once read.
class FlashSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT

 public:
  FlashSchemeHandler(std::filesystem::path playerFolder, QObject* parent);

  // Registers a movie and returns the key of its page and file.
  QString AddMovie(MovieEntry entry);
  void RemoveMovie(const QString& key);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  using Transform = std::function<QByteArray(QByteArray)>;
  // Answers the job with the file's bytes once a worker has read them (and passed them through
  // `transform`, when given); keeps them as the emulator's file `keepAs` unless that is empty.
  void ReplyFromFile(QWebEngineUrlRequestJob* job, const QByteArray& type, const std::filesystem::path& file,
                     const QString& keepAs, const Transform& transform = {});

  std::filesystem::path playerFolder_;
  std::map<QString, MovieEntry> movies_;
  std::map<QString, QByteArray> playerFiles_;
};

// Registers the scheme and sets up the engine; before the QApplication exists.
void PrepareEngine();

// The one engine profile of the run, made at first use: kept in memory only (no cache or
// cookies on disk), no request leaves the scheme, and its pages may play sound without a click.
// Raises std::runtime_error when the emulator's files are missing.
QWebEngineProfile* Profile();
FlashSchemeHandler* Movies();

// The address of the player page.
QUrl PageUrl();

}  // namespace players::flashweb
