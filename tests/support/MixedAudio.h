#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>

#include "players/AudioOutput.h"

namespace testsupport {

// Counts the sound the mixer has made since it was made (music, the turn sound or silence),
// through the mixer's post-mix hook. A check that paused music stays where it was waits for the
// mixer to have made as much sound as the music would have played meanwhile: on a loaded machine
// the mixer runs late too, and the wait lasts until it has caught up.
class MixedAudio {
 public:
  MixedAudio() {
    players::EnsureAudioOutput();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    bytesPerSecond_ = int64_t{frequency} * channels * SDL_AUDIO_BITSIZE(format) / 8;
    Mix_SetPostMix(&MixedAudio::Count, this);
  }
  ~MixedAudio() { Mix_SetPostMix(nullptr, nullptr); }
  MixedAudio(const MixedAudio&) = delete;
  MixedAudio& operator=(const MixedAudio&) = delete;

  double Seconds() const {
    return bytesPerSecond_ > 0 ? static_cast<double>(bytes_.load()) / static_cast<double>(bytesPerSecond_)
                               : 0;
  }

 private:
  // Called on the mixer's own thread.
  static void Count(void* self, Uint8*, int length) { static_cast<MixedAudio*>(self)->bytes_ += length; }

  int64_t bytesPerSecond_ = 0;
  std::atomic<int64_t> bytes_ = 0;
};

}  // namespace testsupport
