#pragma once

#include <QString>

namespace players {

// Readies the web engine that plays Flash movies; call it once before the QApplication is made
// (the engine's URL scheme and its shared graphics contexts can only be set up then). Call
// ChooseFlashRendering (FlashRendering.h) after the QApplication is made and before the first
// window. Does nothing in a build without the engine.
void PrepareFlashEngine();

// Whether this build plays Flash movies (it has the web engine).
bool FlashEngineBuiltIn();

// The engine's sandbox cannot start for root, and a movie is untrusted input: as root, movies
// play (without the sandbox) only when EBKVIEW_FLASH_WITHOUT_SANDBOX=1 is set.
bool RootMayPlayWithoutSandbox();

// Starts the engine and readies a player in the background (the emulator compiled), so that the
// first movie plays without that wait; nothing when no movie can play. Call it once the window is
// up, for an album that holds movies.
void WarmFlashPlayer();

// Why no movie can play on this machine, in a few words for the stand-in; empty when movies can
// play (the engine is built in, its files are there, and the sandbox question is settled).
QString FlashUnavailableReason();

}  // namespace players
