#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "gfx/Bitmap.h"
#include "video/Ffmpeg.h"
#include "video/Soundtrack.h"
#include "video/VideoFormat.h"

namespace video {

// What a video's sound is made of: the music (a whole sound file; empty: none) and short sounds
// mixed in at moments given in frames.
struct SoundInput {
  std::span<const uint8_t> music;
  std::span<const uint8_t> cueSound;
  std::vector<int64_t> cueFrames;

  bool Empty() const { return music.empty() && cueFrames.empty(); }
};

// Writes a video file frame by frame. The caller's thread converts each frame from the bitmaps'
// B, G, R, X to the encoder's colours; a thread of the writer's own encodes, writes and makes the
// sound beside it, so that composing the next frame and encoding the last one run at once. The
// sound is made up to two seconds behind the pictures, and its last seconds, which fade out, once
// the length of the video is known (Finish).
//
// Errors of the encoding thread come back from the next Add, Repeat or Finish. Without Finish
// nothing is complete: the file is only a part (the caller writes to a temporary name).
class VideoWriter {
 public:
  // Opens the file and its encoders. Raises std::runtime_error for a size or setting the encoder
  // refuses, a file that cannot be written, and music that cannot be decoded.
  VideoWriter(const std::filesystem::path& file, const EncodeSettings& settings, const SoundInput& sound);
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  // The next frame: a bitmap of the video's size.
  void Add(const gfx::Bitmap& frame);
  // The last frame added, `count` more times (a picture held on screen costs no conversion).
  void Repeat(int64_t count);
  // Ends the streams and completes the file.
  void Finish();

  int64_t FramesAdded() const { return framesAdded_; }
  bool HasSound() const { return audio_ != nullptr; }
  // Why the video has less sound than it was given (music that cannot be decoded); empty when
  // nothing is missing.
  const std::string& SoundWarning() const { return soundWarning_; }

 private:
  struct Output;

  void AddSound(const SoundInput& sound);
  void Push(FramePtr frame);
  void EncodeLoop();
  void EncodeVideo(AVFrame* frame);
  // Encodes the sound up to sample `until`; with `total` known, the fade-out too.
  void EncodeSound(int64_t until, int64_t total);
  void Drain(AVCodecContext* codec, AVStream* stream);
  void RethrowFailure();

  EncodeSettings settings_;
  std::unique_ptr<Output> output_;
  CodecContextPtr videoCodec_;
  CodecContextPtr audio_;
  AVStream* videoStream_ = nullptr;
  AVStream* audioStream_ = nullptr;
  std::unique_ptr<Soundtrack> soundtrack_;
  ScalePtr scale_;
  FramePtr last_;  // the last frame converted
  PacketPtr packet_;
  int64_t framesAdded_ = 0;
  int64_t samplesDone_ = 0;
  std::string soundWarning_;

  // The frames between the two threads; a null frame ends the stream.
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<FramePtr> queue_;
  std::exception_ptr failure_;
  std::thread encoder_;
  bool finished_ = false;
};

}  // namespace video
