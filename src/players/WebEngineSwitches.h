#pragma once

#include <QByteArray>

namespace players {

// Adds a switch ("--disable-gpu", "--js-flags=--wasm-dynamic-tiering") to the command line the
// web engine starts with (QTWEBENGINE_CHROMIUM_FLAGS), unless that variable already names the
// switch: a setting of the user's own wins. Takes effect only before the engine starts.
void AddWebEngineSwitch(const QByteArray& engineSwitch);

// The switches the viewer's web engine needs whatever the rendering: each function of the
// emulator's WebAssembly is compiled when it is first called, quickly, and only the busy ones are
// compiled again, optimised (the engine otherwise optimises the whole 14 MB module at once, which
// keeps both cores of a small machine busy for seconds before the first movie plays, and a movie
// calls a small part of it). Before the engine starts.
void AddPlayerEngineSwitches();

}  // namespace players
