/*
 * Extends the engine's command line, held in an environment variable of this process, one switch
 * per call, leaving it alone when the name is already there.
 */
#include "players/WebEngineSwitches.h"

#include <QList>
#include <QtGlobal>

namespace players {

namespace {

constexpr char kVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

QByteArray SwitchName(const QByteArray& engineSwitch) {
  const qsizetype equals = engineSwitch.indexOf('=');
  // Cut at the first '=': "--js-flags=--wasm-dynamic-tiering" gives "--js-flags".
  return equals < 0 ? engineSwitch : engineSwitch.left(equals);
}

}  // namespace

void AddWebEngineSwitch(const QByteArray& engineSwitch) {
  const QByteArray present = qgetenv(kVariable);
  const QByteArray name = SwitchName(engineSwitch);
  // Simplified first, so that runs of blanks or line breaks still separate the switches singly.
  for (const QByteArray& given : present.simplified().split(' '))
    if (SwitchName(given) == name) return;
  // The outer trim drops the joining space when the variable was unset or blank.
  qputenv(kVariable, (present.trimmed() + ' ' + engineSwitch).trimmed());
}

void AddPlayerEngineSwitches() {
  AddWebEngineSwitch("--js-flags=--wasm-dynamic-tiering");
  // The engine joins this list with the features it turns on itself.
  AddWebEngineSwitch("--enable-features=WebAssemblyLazyCompilation");
}

}  // namespace players
