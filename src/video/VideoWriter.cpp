/*
 * Encodes bitmaps and an optional soundtrack and muxes them into one file. The constructor sets up
 * the encoders, writes the header and starts a thread; Add and Repeat number the frames on the
 * caller's thread and put them in a bounded queue, which EncodeLoop empties. From then on that
 * thread alone encodes and writes packets, with the sound following behind the picture, and it
 * leaves an exception in failure_ for a later call to raise. Finish has to come last: it queues a
 * null frame as end mark, waits for the thread and completes the file.
 */
#include "video/VideoWriter.h"

#include <algorithm>

namespace video {

namespace {

// Frames waiting for the encoder: enough to even out a slow frame on either side, few enough
// to keep memory small (a 1080p frame is 3 MB).
constexpr size_t kQueuedFrames = 6;
constexpr int kSampleRate = 48000;
constexpr int64_t kMp4AudioBitRate = 160000;
constexpr int64_t kWebMAudioBitRate = 128000;
// Sound is encoded this far behind the picture. The fade can be computed only once the total
// length is known, so the samples it covers must not have been encoded before then.
constexpr int kSoundLagSeconds = Soundtrack::kFadeOutSeconds;

std::string ContainerName(Container container) {
  return container == Container::Mp4 ? "mp4" : "webm";
}

// `what` is the readable name for the message; the encoder itself is looked up by `name`, since
// FFmpeg builds differ in the encoders they contain.
const AVCodec* FindEncoder(const char* name, const char* what) {
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  if (codec == nullptr)
    throw std::runtime_error(std::string("this system's FFmpeg has no ") + what + " encoder (" + name + ")");
  return codec;
}

}  // namespace

// The output file and its muxer.
struct VideoWriter::Output {
  Output(const std::filesystem::path& file, Container container) {
    Check(avformat_alloc_output_context2(&context, nullptr, ContainerName(container).c_str(), file.c_str()),
          "the video's container");
    const int opened = avio_open(&context->pb, file.c_str(), AVIO_FLAG_WRITE);
    if (opened < 0) {
      // The destructor does not run when the constructor throws, so the context is freed by hand.
      avformat_free_context(context);
      throw std::runtime_error("cannot write " + file.string() + ": " + FfmpegErrorText(opened));
    }
  }
  ~Output() {
    // The file is closed first because it is reached through the context.
    avio_closep(&context->pb);
    avformat_free_context(context);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  AVFormatContext* context = nullptr;
};

VideoWriter::VideoWriter(const std::filesystem::path& file, const EncodeSettings& settings,
                         const SoundInput& sound)
    : settings_(settings) {
  // Checked before the output is opened, so a refused size does not touch the file.
  if (settings_.width % 2 != 0 || settings_.height % 2 != 0 || settings_.width <= 0 || settings_.height <= 0)
    throw std::runtime_error("the encoders take even sizes only, not " + std::to_string(settings_.width) +
                             " x " + std::to_string(settings_.height));
  output_ = std::make_unique<Output>(file, settings_.container);
  AVFormatContext* context = output_->context;
  const bool mp4 = settings_.container == Container::Mp4;

  const AVCodec* videoEncoder = mp4 ? FindEncoder("libx264", "H.264") : FindEncoder("libvpx-vp9", "VP9");
  videoCodec_.reset(avcodec_alloc_context3(videoEncoder));
  if (!videoCodec_) throw std::bad_alloc();
  AVCodecContext& video = *videoCodec_;
  video.width = settings_.width;
  video.height = settings_.height;
  // One tick is one frame, which lets Add and Repeat use the frame number as the time stamp.
  video.time_base = AVRational{1, settings_.fps};
  video.framerate = AVRational{settings_.fps, 1};
  video.pix_fmt = AV_PIX_FMT_YUV420P;
  // The colours are converted as for HD television (BT.709, limited range) at every size, and
  // the stream says so, so that players show them as they were drawn.
  video.color_range = AVCOL_RANGE_MPEG;
  video.colorspace = AVCOL_SPC_BT709;
  video.color_primaries = AVCOL_PRI_BT709;
  video.color_trc = AVCOL_TRC_BT709;
  // Some containers, MP4 among them, keep the codec's parameters in the file header instead of in
  // the stream. This has to be set before the encoder is opened.
  if ((context->oformat->flags & AVFMT_GLOBALHEADER) != 0) video.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const int crf = settings_.crf >= 0 ? settings_.crf : DefaultCrf(settings_.container);
  const std::string preset = settings_.preset.empty() ? DefaultPreset(settings_.container) : settings_.preset;
  AVDictionary* options = nullptr;
  // Guards the address of the pointer, not its value, because av_dict_set and avcodec_open2
  // replace the dictionary.
  std::unique_ptr<AVDictionary*, void (*)(AVDictionary**)> freeOptions(&options, av_dict_free);
  av_dict_set_int(&options, "crf", crf, 0);
  if (mp4) {
    av_dict_set(&options, "preset", preset.c_str(), 0);
  } else {
    video.bit_rate = 0;  // constant quality
    av_dict_set(&options, "deadline", preset.c_str(), 0);
    if (preset == "realtime") av_dict_set(&options, "cpu-used", "8", 0);
    av_dict_set(&options, "row-mt", "1", 0);
  }
  const int opened = avcodec_open2(&video, videoEncoder, &options);
  if (opened < 0)
    throw std::runtime_error("the " + std::string(videoEncoder->name) + " encoder refuses " +
                             std::to_string(video.width) + " x " + std::to_string(video.height) + " at " +
                             std::to_string(settings_.fps) + " frames/s, CRF " + std::to_string(crf) +
                             ", preset \"" + preset + "\": " + FfmpegErrorText(opened));
  // avcodec_open2 removes the options it used, so an entry still here was not recognised.
  if (av_dict_count(options) > 0)
    throw std::runtime_error("the " + std::string(videoEncoder->name) +
                             " encoder does not know the preset \"" + preset + "\"");
  videoStream_ = avformat_new_stream(context, nullptr);
  if (videoStream_ == nullptr) throw std::bad_alloc();
  Check(avcodec_parameters_from_context(videoStream_->codecpar, &video), "the video stream");
  videoStream_->time_base = video.time_base;
  videoStream_->avg_frame_rate = video.framerate;

  // Adds its stream now because the header below describes all streams, and none can be added
  // after it.
  if (!sound.Empty()) AddSound(sound);

  AVDictionary* muxOptions = nullptr;
  std::unique_ptr<AVDictionary*, void (*)(AVDictionary**)> freeMuxOptions(&muxOptions, av_dict_free);
  // The index goes in front, so that a video starts playing while it is still being received.
  if (mp4) av_dict_set(&muxOptions, "movflags", "+faststart", 0);
  Check(avformat_write_header(context, &muxOptions), "writing the video's header");

  scale_.reset(sws_getContext(video.width, video.height, AV_PIX_FMT_BGR0, video.width, video.height,
                              AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scale_) throw std::runtime_error("cannot convert the frames' colours");
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  // The source is full range (1) and the result limited range (0), matching the colour tags set on
  // the encoder; brightness, contrast and saturation stay neutral.
  sws_setColorspaceDetails(scale_.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
  packet_ = NewPacket();
  // Started last: the thread uses what was built above, and a constructor that threw with the
  // thread running would end the program.
  encoder_ = std::thread([this] { EncodeLoop(); });
}

VideoWriter::~VideoWriter() {
  // Still joinable when Finish was not reached or failed early. The null entry wakes a loop
  // waiting on an empty queue, and finished_ makes it return without flushing the encoders.
  if (encoder_.joinable()) {
    {
      std::lock_guard lock(lock_);
      queue_.clear();
      queue_.push_back(nullptr);
      finished_ = true;  // nothing more is encoded
    }
    changed_.notify_all();
    encoder_.join();
  }
}

void VideoWriter::AddSound(const SoundInput& sound) {
  const bool mp4 = settings_.container == Container::Mp4;
  AVFormatContext* context = output_->context;
  const AVCodec* audioEncoder = mp4 ? FindEncoder("aac", "AAC") : FindEncoder("libopus", "Opus");
  // The encoders differ in layout: planar floats for AAC, interleaved floats for Opus.
  const AVSampleFormat format = mp4 ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_FLT;
  AVChannelLayout stereo{};
  av_channel_layout_default(&stereo, 2);
  // Music that cannot be decoded leaves the video without it, and says so.
  try {
    soundtrack_ = std::make_unique<Soundtrack>(sound.music, format, kSampleRate, stereo);
  } catch (const std::exception& e) {
    soundWarning_ =
        std::string("the album's music cannot be played (") + e.what() + "): the video has no music";
    // Returning before audio_ is made leaves the video without a sound stream, and EncodeLoop
    // tests audio_ for that. With cues to play, a silent track takes the music's place.
    if (sound.cueFrames.empty()) return;
    soundtrack_ = std::make_unique<Soundtrack>(std::span<const uint8_t>(), format, kSampleRate, stereo);
  }
  // Cues are given in video frames: at 25 frames/s, frame 50 falls on sample 96000.
  for (const int64_t frame : sound.cueFrames)
    soundtrack_->AddSound(sound.cueSound, av_rescale(frame, kSampleRate, settings_.fps));

  audio_.reset(avcodec_alloc_context3(audioEncoder));
  if (!audio_) throw std::bad_alloc();
  audio_->sample_fmt = format;
  audio_->sample_rate = kSampleRate;
  audio_->time_base = AVRational{1, kSampleRate};
  audio_->bit_rate = mp4 ? kMp4AudioBitRate : kWebMAudioBitRate;
  Check(av_channel_layout_copy(&audio_->ch_layout, &stereo), "the sound's channels");
  if ((context->oformat->flags & AVFMT_GLOBALHEADER) != 0) audio_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(audio_.get(), audioEncoder, nullptr), "the sound's encoder");
  audioStream_ = avformat_new_stream(context, nullptr);
  if (audioStream_ == nullptr) throw std::bad_alloc();
  Check(avcodec_parameters_from_context(audioStream_->codecpar, audio_.get()), "the sound stream");
  audioStream_->time_base = audio_->time_base;
}

// The bitmap must have the size given in the settings, since the converter was built for it, and
// four bytes per pixel without padding between rows.
void VideoWriter::Add(const gfx::Bitmap& bitmap) {
  RethrowFailure();
  FramePtr frame = NewFrame();
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = settings_.width;
  frame->height = settings_.height;
  Check(av_frame_get_buffer(frame.get(), 0), "a video frame");
  const uint8_t* source[4] = {reinterpret_cast<const uint8_t*>(bitmap.Data()), nullptr, nullptr, nullptr};
  const int stride[4] = {bitmap.Width() * 4, 0, 0, 0};
  sws_scale(scale_.get(), source, stride, 0, bitmap.Height(), frame->data, frame->linesize);
  frame->pts = framesAdded_++;
  // The clone shares the pixel buffers, so Repeat can send the picture again without converting or
  // copying it.
  last_.reset(av_frame_clone(frame.get()));
  if (!last_) throw std::bad_alloc();
  Push(std::move(frame));
}

void VideoWriter::Repeat(int64_t count) {
  // Before the first Add there is no picture to repeat, and a count of 0 or less adds nothing.
  if (!last_) return;
  for (int64_t i = 0; i < count; ++i) {
    RethrowFailure();
    // The same pixels, shared, under a time of their own.
    FramePtr frame(av_frame_clone(last_.get()));
    if (!frame) throw std::bad_alloc();
    frame->pts = framesAdded_++;
    Push(std::move(frame));
  }
}

void VideoWriter::Push(FramePtr frame) {
  std::unique_lock lock(lock_);
  // A failure must end the wait too: the loop has then stopped taking frames, and a full queue
  // would block the caller for ever.
  changed_.wait(lock, [this] { return queue_.size() < kQueuedFrames || failure_; });
  if (failure_) std::rethrow_exception(failure_);
  queue_.push_back(std::move(frame));
  changed_.notify_all();
}

void VideoWriter::RethrowFailure() {
  std::lock_guard lock(lock_);
  if (failure_) std::rethrow_exception(failure_);
}

// Called once, after the last frame. The null entry waits its turn behind the queued frames, so
// these are all encoded first. The failure is checked again after the join because flushing can
// fail as well, and the trailer is written when no other thread uses the output.
void VideoWriter::Finish() {
  Push(nullptr);
  encoder_.join();
  RethrowFailure();
  Check(av_write_trailer(output_->context), "completing the video");
}

void VideoWriter::EncodeLoop() {
  try {
    for (;;) {
      FramePtr frame;
      {
        std::unique_lock lock(lock_);
        changed_.wait(lock, [this] { return !queue_.empty(); });
        frame = std::move(queue_.front());
        queue_.pop_front();
        // Wakes a Push waiting for room. The lock is released before encoding, so the caller can
        // queue frames meanwhile.
        changed_.notify_all();
        if (finished_) return;
      }
      if (!frame) break;
      const int64_t shownUntil = frame->pts + 1;
      EncodeVideo(frame.get());
      if (audio_) {
        // After frame 74 at 25 frames/s the picture reaches 75 frames, or 144000 samples, so sound
        // may be encoded up to 48000.
        const int64_t samples = av_rescale(shownUntil, kSampleRate, settings_.fps);
        EncodeSound(samples - int64_t{kSoundLagSeconds} * kSampleRate, -1);
      }
    }
    // A null frame makes the encoder give out the packets it still holds.
    EncodeVideo(nullptr);
    if (audio_) {
      // The end mark was queued after the last frame, so framesAdded_ no longer changes here.
      const int64_t total = av_rescale(framesAdded_, kSampleRate, settings_.fps);
      EncodeSound(total, total);
      Check(avcodec_send_frame(audio_.get(), nullptr), "encoding the sound");
      Drain(audio_.get(), audioStream_);
    }
  } catch (...) {
    std::lock_guard lock(lock_);
    failure_ = std::current_exception();
    changed_.notify_all();
  }
}

void VideoWriter::EncodeVideo(AVFrame* frame) {
  Check(avcodec_send_frame(videoCodec_.get(), frame), "encoding the video");
  Drain(videoCodec_.get(), videoStream_);
}

void VideoWriter::EncodeSound(int64_t until, int64_t total) {
  // A frame_size of 0 means the encoder takes any length, and 1024 is used.
  const int frameSize = audio_->frame_size > 0 ? audio_->frame_size : 1024;
  while (samplesDone_ < until) {
    const int count = static_cast<int>(std::min<int64_t>(frameSize, until - samplesDone_));
    // Nothing is lost by leaving: samplesDone_ stays put and the next call starts there. In the
    // last call, 48000 samples in frames of 1024 end with a short one of 896.
    if (count < frameSize && total < 0) return;  // a short frame ends the track only
    FramePtr frame = NewFrame();
    frame->format = audio_->sample_fmt;
    frame->sample_rate = kSampleRate;
    frame->nb_samples = count;
    Check(av_channel_layout_copy(&frame->ch_layout, &audio_->ch_layout), "the sound");
    Check(av_frame_get_buffer(frame.get(), 0), "the sound");
    soundtrack_->Fill(*frame, samplesDone_, total);
    frame->pts = samplesDone_;
    Check(avcodec_send_frame(audio_.get(), frame.get()), "encoding the sound");
    Drain(audio_.get(), audioStream_);
    samplesDone_ += count;
  }
}

void VideoWriter::Drain(AVCodecContext* codec, AVStream* stream) {
  for (;;) {
    const int received = avcodec_receive_packet(codec, packet_.get());
    // EAGAIN means the encoder wants more input, AVERROR_EOF that its flush is complete.
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
    Check(received, "encoding");
    // The muxer may have changed the stream's time base when the header was written, so stamps are
    // converted from the codec's.
    av_packet_rescale_ts(packet_.get(), codec->time_base, stream->time_base);
    packet_->stream_index = stream->index;
    Check(av_interleaved_write_frame(output_->context, packet_.get()), "writing the video");
  }
}

}  // namespace video
