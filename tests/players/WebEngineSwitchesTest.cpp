/*
 * Checks how a switch is added to the environment variable that holds the Chromium flags, a list
 * separated by spaces. The variable belongs to the whole process, so the test puts its former
 * state back at the end.
 */
#include "players/WebEngineSwitches.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

TEST(WebEngineSwitchesTest, ASwitchIsAddedOnceAndTheUsersOwnSettingWins) {
  const QByteArray saved = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  // An empty value and an unset variable both read as empty, so this is asked separately.
  const bool wasSet = qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS");
  // Switches are matched by their whole name before "=": --js-flags with another value blocks the
  // addition, while --disable-gpu-compositing does not count as --disable-gpu.
  const struct {
    const char* given;  // nullptr: not set
    const char* added;
    const char* expected;
  } cases[] = {
      {nullptr, "--disable-gpu", "--disable-gpu"},
      {"", "--js-flags=--wasm-dynamic-tiering", "--js-flags=--wasm-dynamic-tiering"},
      {"--enable-logging", "--disable-gpu", "--enable-logging --disable-gpu"},
      {"--disable-gpu", "--disable-gpu", "--disable-gpu"},
      {" --js-flags=--max-lazy  --enable-logging", "--js-flags=--wasm-dynamic-tiering",
       " --js-flags=--max-lazy  --enable-logging"},
      {"--disable-gpu-compositing", "--disable-gpu", "--disable-gpu-compositing --disable-gpu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given != nullptr ? c.given : "(not set)");
    if (c.given != nullptr)
      qputenv("QTWEBENGINE_CHROMIUM_FLAGS", c.given);
    else
      qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    players::AddWebEngineSwitch(c.added);
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString(), c.expected);
  }
  if (wasSet)
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", saved);
  else
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

}  // namespace
