// The engine's functions as the web page calls them: one set of frames at a time, its buffers
// addressed in the module's memory.
#include "webbook/engine/TransitionFrames.h"

namespace {

webbook::TransitionFrames& Frames() {
  static webbook::TransitionFrames frames;
  return frames;
}

}  // namespace

#define EBK_EXPORT(name) extern "C" __attribute__((export_name(#name)))

EBK_EXPORT(ebk_open) int ebk_open(int width, int height) {
  return Frames().Open(width, height) ? 1 : 0;
}
EBK_EXPORT(ebk_old_pixels) uint8_t* ebk_old_pixels() {
  return Frames().OldPixels();
}
EBK_EXPORT(ebk_new_pixels) uint8_t* ebk_new_pixels() {
  return Frames().NewPixels();
}
EBK_EXPORT(ebk_frame_pixels) const uint8_t* ebk_frame_pixels() {
  return Frames().FramePixels();
}
EBK_EXPORT(ebk_take_pictures) void ebk_take_pictures() {
  Frames().TakePictures();
}
EBK_EXPORT(ebk_draw) int ebk_draw(int style, int progress, uint32_t seed) {
  return Frames().Draw(style, progress, seed) ? 1 : 0;
}
EBK_EXPORT(ebk_frame_hash) uint64_t ebk_frame_hash() {
  return Frames().FrameHash();
}
