#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "video/Ffmpeg.h"

namespace video {

// The sound of a video in the audio encoder's own format: the album's music, decoded through
// libavformat and played again from its start whenever it ends, with short sounds (the page-turn
// sound) mixed in at given moments, and faded out over the video's last seconds.
class Soundtrack {
 public:
  // How long the sound fades out at the end of the video.
  static constexpr int kFadeOutSeconds = 2;

  // `music` is a whole sound file (the album's MP3); empty bytes make a silent track, which only
  // the mixed-in sounds break. `rate`, `format` and `layout` are the encoder's. Raises
  // std::runtime_error when the music cannot be decoded at all.
  Soundtrack(std::span<const uint8_t> music, AVSampleFormat format, int rate, const AVChannelLayout& layout);
  ~Soundtrack();
  Soundtrack(const Soundtrack&) = delete;
  Soundtrack& operator=(const Soundtrack&) = delete;

  // Mixes `sound` (a whole sound file, the WAVE of the page turn) in from sample `at` on. A sound
  // that cannot be decoded raises std::runtime_error.
  void AddSound(std::span<const uint8_t> sound, int64_t at);

  // Fills `frame` (its format, rate, layout and nb_samples set, its buffers allocated) with the
  // samples from `first` on; `total` is the length of the whole track in samples, over whose end
  // the sound fades out (-1 while it is not known: no fade yet).
  void Fill(AVFrame& frame, int64_t first, int64_t total);

 private:
  struct Decoder;

  // Decoded music samples, as many as the fifo needs to hold `count`.
  void Refill(int count);
  void MixSounds(AVFrame& frame, int64_t first) const;

  AVSampleFormat format_;
  int rate_;
  AVChannelLayout layout_{};
  std::vector<uint8_t> music_;
  std::unique_ptr<Decoder> decoder_;  // none without music
  AudioFifoPtr fifo_;
  struct Cue {
    int64_t at;
    std::vector<std::vector<float>> channels;  // planar samples at the track's rate
  };
  std::vector<Cue> cues_;
};

}  // namespace video
