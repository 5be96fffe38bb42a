#pragma once

// FFmpeg's C API with every object owned by a unique_ptr that calls its free function, and its
// error codes turned into exceptions.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>

namespace video {

struct CodecContextFree {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleFree {
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResampleFree {
  void operator()(SwrContext* context) const { swr_free(&context); }
};
struct AudioFifoFree {
  void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
};
// A demuxer opened with avformat_open_input.
struct InputFree {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
// A custom reader: its buffer belongs to it.
struct IoFree {
  void operator()(AVIOContext* io) const {
    if (io != nullptr) av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using ScalePtr = std::unique_ptr<SwsContext, ScaleFree>;
using ResamplePtr = std::unique_ptr<SwrContext, ResampleFree>;
using AudioFifoPtr = std::unique_ptr<AVAudioFifo, AudioFifoFree>;
using InputPtr = std::unique_ptr<AVFormatContext, InputFree>;
using IoPtr = std::unique_ptr<AVIOContext, IoFree>;

// FFmpeg's own text for an error code.
std::string FfmpegErrorText(int code);

// Returns `code` when it is not an error; otherwise throws std::runtime_error "<what>: <text>".
int Check(int code, const std::string& what);

// FFmpeg's libraries write only their errors to standard error, not their notes and statistics.
void QuietFfmpegNotes();

// A new frame or packet, or std::bad_alloc.
FramePtr NewFrame();
PacketPtr NewPacket();

}  // namespace video
