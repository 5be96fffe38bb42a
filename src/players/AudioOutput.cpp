/*
 * Opens SDL's audio and the mixer once for the whole program; later calls return at once.
 */
#include "players/AudioOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace players {

namespace {

std::string SdlErrorText(const char* what) {
  return std::string(what) + ": " + Mix_GetError();
}

}  // namespace

void EnsureAudioOutput() {
  static bool open = false;
  if (open) return;
  // Audio that is already running is left as it is.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw PlayerError(std::string("cannot start audio: ") + SDL_GetError());
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    throw PlayerError(SdlErrorText("cannot open the audio device"));
  }
  Mix_AllocateChannels(4);
  Mix_ReserveChannels(1);  // keeps kTurnSoundChannel for the page-turn sound
  // Set last, so after a throw the next call tries again.
  open = true;
}

}  // namespace players
