#pragma once

#include <string>

namespace players {

// Plays a short sound file asynchronously: playing starts at once and a sound still playing from
// an earlier call is cut off. A file that is missing or cannot be played is silently skipped,
// as is a machine without audio output.
void PlayTurnSound(const std::string& path);

// True while the page-turn sound is playing.
bool TurnSoundPlaying();

}  // namespace players
