// Prints the native engine's frame hashes for every style at the progress points given, one line
// "style progress hash" each, on the test pictures of EnginePattern.h; engine_hashes.mjs compares
// them with the WebAssembly module's.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "transitions/StyleTable.h"
#include "webbook/EnginePattern.h"
#include "webbook/engine/TransitionFrames.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT SEED PROGRESS...\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const auto seed = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
  webbook::TransitionFrames frames;
  if (!frames.Open(width, height)) return 2;
  FillEnginePattern(frames.OldPixels(), width, height, 0);
  FillEnginePattern(frames.NewPixels(), width, height, 1);
  frames.TakePictures();
  for (int style = 1; style <= transitions::kStyleCount; ++style) {
    for (int arg = 4; arg < argc; ++arg) {
      const int progress = std::atoi(argv[arg]);
      if (!frames.Draw(style, progress, seed)) return 1;
      std::printf("%d %d %016llx\n", style, progress, static_cast<unsigned long long>(frames.FrameHash()));
    }
  }
  return 0;
}
