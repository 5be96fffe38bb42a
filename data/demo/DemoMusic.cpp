#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "DemoMedia.h"

// The background music: a calm loop of four chords (C, A minor, F, G) played twice, a soft pad
// under a plucked arpeggio and a bass note per bar. The pad and the bass fade at each bar's end,
// so the end joins the start without a click when the viewer plays it in a loop.
namespace demo {

namespace {

constexpr int kSampleRate = 44100;
constexpr double kBeat = 0.75;  // 80 beats a minute
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
constexpr double kPi = 3.14159265358979;

// Semitones from middle C of the chord tones, per bar.
constexpr int kChords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};

double Frequency(int semitonesFromC4) {
  return 261.63 * std::pow(2.0, semitonesFromC4 / 12.0);
}

// Adds a tone with a few harmonics and the given envelope to the buffer.
void AddTone(std::vector<double>& mix, double start, double length, double frequency, double volume,
             double attack, double decay) {
  const int first = static_cast<int>(start * kSampleRate);
  const int count = static_cast<int>(length * kSampleRate);
  for (int i = 0; i < count && first + i < static_cast<int>(mix.size()); ++i) {
    const double t = double(i) / kSampleRate;
    const double fadeOut = std::min(1.0, (length - t) / 0.05);  // no click at the end
    const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay) * fadeOut;
    const double phase = 2 * kPi * frequency * t;
    mix[first + i] +=
        volume * envelope * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase));
  }
}

std::vector<int16_t> Compose() {
  const double barLength = kBeat * kBeatsPerBar;
  std::vector<double> mix(static_cast<size_t>(kBars * barLength * kSampleRate));
  for (int bar = 0; bar < kBars; ++bar) {
    const int* chord = kChords[bar % 4];
    const double start = bar * barLength;
    for (int n = 0; n < 3; ++n)
      AddTone(mix, start, barLength, Frequency(chord[n] - 12), 0.06, 0.6, 6.0);  // pad
    AddTone(mix, start, barLength, Frequency(chord[0] - 24), 0.16, 0.02, 1.5);   // bass
    const bool upwards = bar < 4;  // the second time round the arpeggio falls
    for (int step = 0; step < 2 * kBeatsPerBar; ++step) {
      const int tone = upwards ? step % 4 : 3 - step % 4;
      const int semitone = tone < 3 ? chord[tone] : chord[0] + 12;
      AddTone(mix, start + step * kBeat / 2, kBeat, Frequency(semitone + 12), 0.1, 0.005, 0.35);
    }
  }
  std::vector<int16_t> samples(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<int16_t>(std::tanh(mix[i]) * 30000);
  return samples;
}

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

std::vector<uint8_t> EncodeMp3(const std::vector<int16_t>& samples) {
  std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
  if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), 64);
  lame_set_quality(lame.get(), 5);
  lame_set_bWriteVbrTag(lame.get(), 0);  // plain frames only, the file is written in one go
  lame_set_write_id3tag_automatic(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder refused its settings");

  std::vector<uint8_t> mp3(samples.size() * 5 / 4 + 7200);  // the size lame's documentation asks for
  int written =
      lame_encode_buffer(lame.get(), samples.data(), samples.data(), static_cast<int>(samples.size()),
                         mp3.data(), static_cast<int>(mp3.size()));
  if (written < 0) throw std::runtime_error("MP3 encoding failed");
  const int flushed =
      lame_encode_flush(lame.get(), mp3.data() + written, static_cast<int>(mp3.size()) - written);
  if (flushed < 0) throw std::runtime_error("MP3 encoding failed at the end");
  mp3.resize(written + flushed);
  return mp3;
}

}  // namespace

std::vector<uint8_t> MusicMp3() {
  return EncodeMp3(Compose());
}

}  // namespace demo
