#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QWebEngineUrlSchemeHandler>
#include <filesystem>
#include <map>

#include "album/FlashControlData.h"

class QWebEngineProfile;

namespace players::flashweb {

// Our URL scheme. Every address the player's pages use is ebkflash://player/...:
//   /page/<key>    the page that plays one movie,
//   /movie/<key>   that movie's file,
//   /ruffle/<name> one of the emulator's own files.
inline constexpr char kScheme[] = "ebkflash";
inline constexpr char kHost[] = "player";

// What one page plays.
struct MovieEntry {
  std::filesystem::path file;
  bool loop = true;
  album::FlashQuality quality = album::FlashQuality::High;
};

// Serves the scheme from the movies handed to it and the emulator's folder, and nothing else.
class FlashSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT

 public:
  FlashSchemeHandler(std::filesystem::path playerFolder, QObject* parent);

  // Registers a movie and returns the key of its page and file.
  QString AddMovie(MovieEntry entry);
  void RemoveMovie(const QString& key);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  std::filesystem::path playerFolder_;
  std::map<QString, MovieEntry> movies_;
};

// Registers the scheme and sets up the engine; before the QApplication exists.
void PrepareEngine();

// The one engine profile of the run, made at first use: kept in memory only (no cache or
// cookies on disk), no request leaves the scheme, and its pages may play sound without a click.
// Raises std::runtime_error when the emulator's files are missing.
QWebEngineProfile* Profile();
FlashSchemeHandler* Movies();

// The address of a movie's page.
QUrl PageUrl(const QString& key);

}  // namespace players::flashweb
