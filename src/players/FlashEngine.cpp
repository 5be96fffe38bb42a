#include "players/FlashEngine.h"

#ifdef EBK_HAVE_WEBENGINE
#include "players/flashweb/FlashProfile.h"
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

}  // namespace players
