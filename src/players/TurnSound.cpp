#include "players/TurnSound.h"

#include <SDL2/SDL_mixer.h>

#include "players/AudioOutput.h"

namespace players {

void PlayTurnSound(const std::string& path) {
  static Mix_Chunk* chunk = nullptr;
  try {
    EnsureAudioOutput();
  } catch (const PlayerError&) {
    return;
  }
  if (Mix_Playing(kTurnSoundChannel) != 0) Mix_HaltChannel(kTurnSoundChannel);
  if (chunk != nullptr) Mix_FreeChunk(chunk);
  // The file is read again each time: another album may have left a different sound there.
  chunk = Mix_LoadWAV(path.c_str());
  if (chunk != nullptr) Mix_PlayChannel(kTurnSoundChannel, chunk, 0);
}

bool TurnSoundPlaying() {
  return Mix_Playing(kTurnSoundChannel) != 0;
}

}  // namespace players
