#pragma once

#include <cstdint>

// The two test pictures of the engine's hash table, as R G B A bytes: busy in every channel, so
// that any pixel an effect takes from the wrong place or the wrong picture changes the hash.
// engine_hashes.mjs draws the same pictures for the WebAssembly module.
inline void FillEnginePattern(uint8_t* rgba, int width, int height, int picture) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, rgba += 4) {
      rgba[0] = static_cast<uint8_t>(x * 5 + y * 3 + picture * 97);
      rgba[1] = static_cast<uint8_t>(x * y + picture * 31);
      rgba[2] = static_cast<uint8_t>(x ^ y ^ (picture * 200));
      rgba[3] = 255;
    }
  }
}
