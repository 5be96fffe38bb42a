#include <algorithm>
#include <cmath>

#include "DemoMedia.h"
#include "DemoPainting.h"

// The page-turn sound: noise shaped like a sheet of paper sliding over another. A band-pass
// filter whose centre sweeps upwards and back gives the "swish"; the envelope rises quickly and
// fades slowly.
namespace demo {

namespace {

constexpr int kSoundSampleRate = 22050;
constexpr double kSeconds = 0.4;

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// A RIFF/WAVE file around mono 16-bit samples.
std::vector<uint8_t> WaveFile(const std::vector<int16_t>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);              // size of the format chunk
  PutLe(out, 1, 2);               // PCM
  PutLe(out, 1, 2);               // mono
  PutLe(out, sampleRate, 4);      // samples per second
  PutLe(out, sampleRate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);               // bytes per sample frame
  PutLe(out, 16, 2);              // bits per sample
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (const int16_t sample : samples) PutLe(out, static_cast<uint16_t>(sample), 2);
  return out;
}

}  // namespace

std::vector<uint8_t> PageTurnWave() {
  const int count = static_cast<int>(kSoundSampleRate * kSeconds);
  std::vector<int16_t> samples(count);
  Dice dice(4242);
  double low = 0, lower = 0;  // two one-pole low-pass stages; their difference is a band-pass
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / count;
    const double sweep = std::sin(3.14159265358979 * t);  // 0 -> 1 -> 0
    low += (0.12 + 0.5 * sweep) * (dice.Range(-1, 1) - low);
    lower += 0.04 * (low - lower);
    const double envelope = std::min(1.0, t / 0.08) * std::pow(1.0 - t, 1.6);
    const double flutter = 0.8 + 0.2 * std::sin(2 * 3.14159265358979 * 23 * t);  // the sheet's flutter
    samples[i] =
        static_cast<int16_t>(std::clamp((low - lower) * envelope * flutter * 52000, -32767.0, 32767.0));
  }
  return WaveFile(samples, kSoundSampleRate);
}

}  // namespace demo
