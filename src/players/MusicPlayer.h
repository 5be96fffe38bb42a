#pragma once

#include <QObject>
#include <memory>
#include <string>

namespace players {

// Play states as the viewer's music handling understands them.
enum PlayState : int { psUndefined = 0, psStopped = 1, psPaused = 2, psPlaying = 3 };

// The background-music player: opens one file, plays it, pauses it keeping the position, and
// reports every change of its play state through PlayStateChange on the thread that owns it.
// Playing to the end of the file ends in psStopped; a following Play starts from the beginning.
class MusicPlayer : public QObject {
  Q_OBJECT

 public:
  // Fails with PlayerError when no audio output can be opened.
  explicit MusicPlayer(QObject* owner = nullptr);
  ~MusicPlayer() override;

  // Opens the file; fails with PlayerError when it cannot be decoded.
  void SetUrl(const std::string& path);
  const std::string& Url() const { return url_; }

  void Play();   // starts, or resumes at the paused position
  void Pause();  // keeps the position
  PlayState State() const { return state_; }
  // How many times the music began at the start of the file (resuming after a pause is no start).
  int Starts() const { return starts_; }
  double PositionSeconds() const;  // -1 when unknown

 signals:
  void PlayStateChange(int newState);

 private:
  static void MusicFinished();
  void OnFinished();
  void SetState(PlayState state);

  struct Music;
  std::unique_ptr<Music> music_;
  std::string url_;
  PlayState state_ = psUndefined;
  int starts_ = 0;
};

}  // namespace players
