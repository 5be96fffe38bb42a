#pragma once

#include <QString>
#include <QWidget>

namespace players {

// Why a Flash object shows its stand-in rather than its movie.
enum class StandInReason {
  NoPlayer,    // this build, or this machine, has no Flash player
  NotAsRoot,   // run as root, where the player's sandbox cannot start
  NotAMovie,   // the object's file is no Flash movie
  CannotPlay,  // the player could not start the movie, or stopped showing it
};

// The reason as the stand-in shows it: in Chinese, as the rest of the viewer speaks, with the
// English beside it as the viewer's other reports have it.
QString StandInReasonText(StandInReason reason);

// What a Flash object shows while its movie is not playing (no player, the player still
// starting, or a movie that failed): a framed panel with a film glyph and the movie's name.
// Where no movie can play, a short reason stands under the name. It takes no input; events go to whatever
// lies beneath it.
class FlashStandIn : public QWidget {
  Q_OBJECT

 public:
  explicit FlashStandIn(QWidget* parent);

  const QString& MovieName() const { return movieName_; }
  void SetMovieName(QString name);
  // A short line under the name saying why no movie plays here; empty while one may yet play.
  const QString& Reason() const { return reason_; }
  void SetReason(QString reason);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString movieName_;
  QString reason_;
};

}  // namespace players
