#include "players/MusicPlayer.h"

#include <SDL2/SDL_mixer.h>

#include <QMetaObject>
#include <atomic>

#include "players/AudioOutput.h"

namespace players {

namespace {

// The mixer has one music stream and one finished-hook, so one player at a time owns it.
std::atomic<MusicPlayer*> activePlayer{nullptr};

}  // namespace

struct MusicPlayer::Music {
  Mix_Music* handle = nullptr;
  ~Music() {
    if (handle != nullptr) Mix_FreeMusic(handle);
  }
};

MusicPlayer::MusicPlayer(QObject* owner) : QObject(owner), music_(std::make_unique<Music>()) {
  EnsureAudioOutput();
  activePlayer = this;
  Mix_HookMusicFinished(&MusicPlayer::MusicFinished);
}

MusicPlayer::~MusicPlayer() {
  MusicPlayer* self = this;
  activePlayer.compare_exchange_strong(self, nullptr);
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
  music_.reset();
}

void MusicPlayer::SetUrl(const std::string& path) {
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
  Mix_HookMusicFinished(&MusicPlayer::MusicFinished);
  auto music = std::make_unique<Music>();
  music->handle = Mix_LoadMUS(path.c_str());
  if (music->handle == nullptr) throw PlayerError("cannot play " + path + ": " + Mix_GetError());
  music_ = std::move(music);
  url_ = path;
  SetState(psStopped);
}

void MusicPlayer::Play() {
  if (music_->handle == nullptr) throw PlayerError("no music file is open");
  if (state_ == psPaused) {
    Mix_ResumeMusic();
  } else if (Mix_PlayMusic(music_->handle, 1) != 0) {
    throw PlayerError(std::string("cannot play the music: ") + Mix_GetError());
  } else {
    ++starts_;
  }
  SetState(psPlaying);
}

void MusicPlayer::Pause() {
  if (state_ != psPlaying) return;
  Mix_PauseMusic();
  SetState(psPaused);
}

double MusicPlayer::PositionSeconds() const {
  if (music_->handle == nullptr) return -1;
  return Mix_GetMusicPosition(music_->handle);
}

// Called on the mixer's audio thread: hand the news to the player's own thread.
void MusicPlayer::MusicFinished() {
  MusicPlayer* player = activePlayer.load();
  if (player != nullptr)
    QMetaObject::invokeMethod(
        player, [player] { player->OnFinished(); }, Qt::QueuedConnection);
}

void MusicPlayer::OnFinished() {
  // A halt caused by SetUrl or a newer Play can arrive late; only a running stream has ended.
  if (state_ == psPlaying && Mix_PlayingMusic() == 0) SetState(psStopped);
}

void MusicPlayer::SetState(PlayState state) {
  if (state_ == state) return;
  state_ = state;
  emit PlayStateChange(state);
}

}  // namespace players
