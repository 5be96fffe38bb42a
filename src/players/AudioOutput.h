#pragma once

#include <stdexcept>
#include <string>

namespace players {

class PlayerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one audio output of the program, shared by the music and the page-turn sound. It is opened
// on first use and stays open until the program ends. Throws PlayerError when no audio device
// can be opened (the viewer then runs without sound).
void EnsureAudioOutput();

// Mixer channel reserved for the page-turn sound; the music plays on the mixer's music stream.
constexpr int kTurnSoundChannel = 0;

}  // namespace players
