#pragma once

namespace players {

// Readies the web engine that plays Flash movies; call it once before the QApplication is made
// (the engine's URL scheme and its shared graphics contexts can only be set up then). It sets
// QTWEBENGINE_DISABLE_SANDBOX=1 when the program runs as root, where the engine's sandbox
// cannot start. Does nothing in a build without the engine.
void PrepareFlashEngine();

// Whether this build plays Flash movies (it has the web engine).
bool FlashEngineBuiltIn();

}  // namespace players
