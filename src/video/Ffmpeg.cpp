/*
 * Turns FFmpeg's C conventions into C++ ones: negative codes become exceptions carrying the
 * library's own text, and failed allocations become std::bad_alloc.
 */
#include "video/Ffmpeg.h"

#include <new>

namespace video {

std::string FfmpegErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

int Check(int code, const std::string& what) {
  if (code < 0) throw std::runtime_error(what + ": " + FfmpegErrorText(code));
  return code;
}

void QuietFfmpegNotes() {
  // The level is global to the process, not tied to one context.
  av_log_set_level(AV_LOG_ERROR);
}

FramePtr NewFrame() {
  FramePtr frame(av_frame_alloc());
  if (!frame) throw std::bad_alloc();
  return frame;
}

PacketPtr NewPacket() {
  PacketPtr packet(av_packet_alloc());
  if (!packet) throw std::bad_alloc();
  return packet;
}

}  // namespace video
