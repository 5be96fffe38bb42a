/*
 * Decides whether Flash movies can play here and passes start-up work on to the web engine; in a
 * build without EBK_HAVE_WEBENGINE the start-up calls are empty and the reason is NoPlayer.
 */
#include "players/FlashEngine.h"

#include <unistd.h>

#include <QtGlobal>

#include "players/FlashPlayerFiles.h"
#include "players/FlashStandIn.h"

#ifdef EBK_HAVE_WEBENGINE
#include "players/flashweb/FlashProfile.h"
#include "players/flashweb/FlashViewPool.h"
#endif

namespace players {

void PrepareFlashEngine() {
#ifdef EBK_HAVE_WEBENGINE
  flashweb::PrepareEngine();
#endif
}

bool FlashEngineBuiltIn() {
#ifdef EBK_HAVE_WEBENGINE
  return true;
#else
  return false;
#endif
}

bool RootMayPlayWithoutSandbox() {
  return qEnvironmentVariableIntValue("EBKVIEW_FLASH_WITHOUT_SANDBOX") == 1;
}

void WarmFlashPlayer() {
#ifdef EBK_HAVE_WEBENGINE
  if (FlashUnavailableReason().isEmpty()) flashweb::WarmFlashViews();
#endif
}

QString FlashUnavailableReason() {
  // A missing player is reported before the root question, so root without the player's files
  // reads NoPlayer.
  if (!FlashEngineBuiltIn() || FlashPlayerFolder().empty()) return StandInReasonText(StandInReason::NoPlayer);
  if (geteuid() == 0 && !RootMayPlayWithoutSandbox()) return StandInReasonText(StandInReason::NotAsRoot);
  return {};
}

}  // namespace players
