/*
 * Makes short sine-tone audio files on disk for tests that need real sound to play. Both writers
 * take their samples from the same mono generator and their place from the same temp-path helper,
 * so the MP3 and the WAV differ only in container and coding. The byte version writes the MP3
 * first and reads it back. The shown code leaves the files in the temp directory.
 */
#include "support/ToneFiles.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace testsupport {

namespace {

constexpr int kRate = 22050;

// A 440 Hz sine at amplitude 6000, well under the 16-bit limit of 32767; half a second gives 11025
// samples.
std::vector<short> Tone(double seconds) {
  std::vector<short> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        static_cast<short>(6000 * std::sin(2 * 3.14159265358979 * 440 * static_cast<double>(i) / kRate));
  }
  return samples;
}

// The process id keeps test programs running side by side apart; within one process, reusing a
// name overwrites the earlier file.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("ebk-players-test-" + std::to_string(getpid()) + "-" + name))
      .string();
}

void PutLE(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WriteToneMp3(const std::string& name, double seconds) {
  std::vector<short> pcm = Tone(seconds);
  lame_t lame = lame_init();
  lame_set_in_samplerate(lame, kRate);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 32);
  if (lame_init_params(lame) < 0) throw std::runtime_error("lame refused its parameters");
  // LAME's worst case is 1.25 bytes per sample plus 7200; the second 7200 leaves room for the
  // flush.
  std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 7200);
  int size = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                                static_cast<int>(mp3.size()));
  size += lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size()) - size);
  lame_close(lame);
  const std::string path = TempPath(name);
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(mp3.data()), size);
  return path;
}

std::vector<uint8_t> ToneMp3Bytes(const std::string& name, double seconds) {
  std::ifstream in(WriteToneMp3(name, seconds), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string WriteToneWav(const std::string& name, double seconds) {
  std::vector<short> pcm = Tone(seconds);
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  const std::string path = TempPath(name);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes of the 44-byte header: one second has 44100
  // data bytes and stores 44136.
  PutLE(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, kRate, 4);
  PutLE(out, kRate * 2, 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out.write("data", 4);
  PutLE(out, dataBytes, 4);
  out.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
  return path;
}

}  // namespace testsupport
