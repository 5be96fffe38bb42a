#pragma once

#include <QWidget>
#include <cstdint>
#include <span>
#include <string>

#include "album/FlashControlData.h"

namespace players {

class FlashStandIn;

// The Flash movie control: it plays a movie file inside its rectangle. The operations are those
// the viewer performs on a movie player: FlashVersion, restoring the saved state, reading and
// setting Movie, and the ordinary widget operations. The movie plays in a web view running the
// Flash emulator when this build has the web engine and the emulator's files are there; until it
// plays, or when it cannot (no engine, no files, a file that is no Flash movie, a player that
// fails), the control shows a stand-in that names the movie as the album stored it. Nothing here
// fails a page: the stand-in is the fallback.
class TShockwaveFlash : public QWidget {
  Q_OBJECT

 public:
  enum class PlayerState {
    StandIn,   // no movie given, or no player in this build or on this machine
    Starting,  // the web view is loading the player and the movie
    Playing,   // the movie runs in the web view
    Failed,    // the movie could not be played; the stand-in shows
  };

  explicit TShockwaveFlash(QWidget* parent = nullptr);
  ~TShockwaveFlash() override;

  // The player's version (the emulator's a.b.c as a.b.c.0, decoded by TCoolFlash); 0 without one.
  uint32_t FlashVersion() const;

  // Restores the movie path, looping and quality from a Flash object's control data. Data in
  // another layout names no path; only its extension is kept (Movie becomes "movie.swf" etc.).
  void RestoreControlData(std::span<const uint8_t> controlData);

  // The movie, a file path in UTF-8. Setting it to an existing file starts playing it.
  const std::string& Movie() const { return movie_; }
  void SetMovie(const std::string& path);

  bool Loop() const { return loop_; }
  album::FlashQuality Quality() const { return quality_; }
  // The movie's file name as the album stored it: what the stand-in shows.
  const QString& StoredMovieName() const;
  // Why the stand-in shows instead of the movie (StandInReasonText, FlashStandIn.h); empty while it may play.
  const QString& StandInReason() const;

  PlayerState State() const { return state_; }
  // The web view while there is one (starting or playing), else nullptr.
  QWidget* PlayerView() const { return view_; }

 signals:
  void StateChanged(players::TShockwaveFlash::PlayerState state);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every input event on its way to the web view passes here first; return true to keep it from
  // the movie. The plain control lets everything through.
  virtual bool FilterPlayerInput(QObject* watched, QEvent* event);

 private:
  void StartPlayer();
  void StopPlayer();
  void SetState(PlayerState state);

  std::string movie_;
  bool loop_ = true;
  album::FlashQuality quality_ = album::FlashQuality::High;
  FlashStandIn* standIn_;
  QWidget* view_ = nullptr;
  PlayerState state_ = PlayerState::StandIn;
};

// Whether the bytes begin as a Flash movie does: "FWS", "CWS" or "ZWS" and a version byte.
bool LooksLikeFlashMovie(std::span<const uint8_t> head);

}  // namespace players
