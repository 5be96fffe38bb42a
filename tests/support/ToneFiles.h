#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Writes a mono MP3 of the given length (a soft sine tone), encoded with lame, and returns its path.
std::string WriteToneMp3(const std::string& name, double seconds);

// The bytes of the MP3 WriteToneMp3 writes, for an album's music.
std::vector<uint8_t> ToneMp3Bytes(const std::string& name, double seconds);

// Writes a 16-bit mono PCM WAVE file of the given length and returns its path.
std::string WriteToneWav(const std::string& name, double seconds);

}  // namespace testsupport
