/*
 * Turns a sound file held in memory into audio frames of the length, format and rate asked for.
 * Decoder reads the bytes through callbacks, decodes and resamples them, and appends the samples
 * to a fifo, which evens out the difference between decoded and requested lengths. Refill tops up
 * that fifo and starts the music again at its end, while AddSound decodes a short sound in full
 * and keeps it as a cue. Fill takes music from the fifo, adds the cues that overlap the frame,
 * then applies the fade. Reading empties the fifo, so frames have to be filled in playing order.
 */
#include "video/Soundtrack.h"

#include <algorithm>
#include <cstring>

namespace video {

namespace {

constexpr int kReadBufferSize = 32 * 1024;

// Samples of channel `channel` as floats, for the two layouts the encoders take.
float& SampleOf(AVFrame& frame, int channel, int index) {
  if (frame.format == AV_SAMPLE_FMT_FLTP)
    return reinterpret_cast<float*>(frame.extended_data[channel])[index];
  // Packed samples interleave the channels: with two channels, sample 5 of channel 1 is float 5 *
  // 2 + 1 = 11.
  return reinterpret_cast<float*>(frame.data[0])[index * frame.ch_layout.nb_channels + channel];
}

}  // namespace

// One pass of libavformat and libavcodec over a sound file held in memory, resampled to the
// track's format. It starts again from the beginning when asked (the music loops).
struct Soundtrack::Decoder {
  // The bytes are viewed, not copied, so they must outlive the decoder. It must also stay at one
  // address, because Open hands `this` to the read callbacks.
  Decoder(std::span<const uint8_t> bytes, AVSampleFormat format, int rate, const AVChannelLayout& layout)
      : bytes_(bytes), format_(format), rate_(rate), layout_(layout) {
    Open();
  }

  // Appends the samples of the next decoded frame to `fifo`; false once the file has ended (and
  // everything it held has been appended).
  bool DecodeInto(AVAudioFifo* fifo) {
    for (;;) {
      // One packet may give several frames or none, so frames are asked for first, and a packet is
      // sent only when the codec answers EAGAIN.
      const int received = avcodec_receive_frame(codec_.get(), frame_.get());
      if (received == 0) {
        Convert(fifo, frame_.get());
        av_frame_unref(frame_.get());
        return true;
      }
      if (received == AVERROR_EOF) {
        Convert(fifo, nullptr);  // what the resampler still holds
        return false;
      }
      if (received != AVERROR(EAGAIN)) Check(received, "decoding the sound");
      SendNextPacket();
    }
  }

  void Restart() { Open(); }

 private:
  // Called by libavformat for more bytes; the end has to be reported as AVERROR_EOF, not as a
  // count of 0.
  static int Read(void* opaque, uint8_t* buffer, int size) {
    auto* self = static_cast<Decoder*>(opaque);
    const int64_t left = static_cast<int64_t>(self->bytes_.size()) - self->position_;
    if (left <= 0) return AVERROR_EOF;
    const int count = static_cast<int>(std::min<int64_t>(left, size));
    std::memcpy(buffer, self->bytes_.data() + self->position_, static_cast<size_t>(count));
    self->position_ += count;
    return count;
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<Decoder*>(opaque);
    const auto size = static_cast<int64_t>(self->bytes_.size());
    // This request asks for the length only and must leave the position alone.
    if ((whence & AVSEEK_SIZE) != 0) return size;
    // SEEK_SET uses the offset as it is. In a file of 1000 bytes, SEEK_END with -128 goes to 872;
    // going to 1000 itself is allowed, and the next read then reports the end.
    int64_t to = offset;
    if ((whence & ~AVSEEK_FORCE) == SEEK_CUR) to += self->position_;
    if ((whence & ~AVSEEK_FORCE) == SEEK_END) to += size;
    if (to < 0 || to > size) return AVERROR(EINVAL);
    self->position_ = to;
    return to;
  }

  void Open() {
    // Released from the user to the used: the demuxer reads through io_, so it has to go before
    // it.
    codec_.reset();
    input_.reset();
    io_.reset();
    position_ = 0;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kReadBufferSize));
    if (buffer == nullptr) throw std::bad_alloc();
    io_.reset(avio_alloc_context(buffer, kReadBufferSize, 0, this, &Read, nullptr, &Seek));
    if (!io_) {
      // Without a context nothing has taken over the buffer, so it is freed here.
      av_free(buffer);
      throw std::bad_alloc();
    }
    AVFormatContext* input = avformat_alloc_context();
    if (input == nullptr) throw std::bad_alloc();
    input->pb = io_.get();
    // Marks pb as supplied from outside, so that closing the input does not close it too.
    input->flags |= AVFMT_FLAG_CUSTOM_IO;
    Check(avformat_open_input(&input, nullptr, nullptr, nullptr), "reading the sound");  // frees on failure
    input_.reset(input);
    Check(avformat_find_stream_info(input_.get(), nullptr), "reading the sound");
    const AVCodec* decoder = nullptr;
    stream_ = Check(av_find_best_stream(input_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0),
                    "finding the sound");
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_) throw std::bad_alloc();
    Check(avcodec_parameters_to_context(codec_.get(), input_->streams[stream_]->codecpar),
          "reading the sound");
    Check(avcodec_open2(codec_.get(), decoder, nullptr), "opening the sound's decoder");
    // Built on the first opening only. A restart reads the same bytes, hence the same source
    // format, and goes on with the same resampler.
    if (!resample_) {
      SwrContext* resample = nullptr;
      Check(swr_alloc_set_opts2(&resample, &layout_, format_, rate_, &codec_->ch_layout, codec_->sample_fmt,
                                codec_->sample_rate, 0, nullptr),
            "converting the sound");
      resample_.reset(resample);
      Check(swr_init(resample_.get()), "converting the sound");
    }
    if (!packet_) packet_ = NewPacket();
    if (!frame_) frame_ = NewFrame();
    ended_ = false;
  }

  void SendNextPacket() {
    if (ended_) {
      Check(avcodec_send_packet(codec_.get(), nullptr), "decoding the sound");
      return;
    }
    for (;;) {
      const int read = av_read_frame(input_.get(), packet_.get());
      if (read < 0) {
        // The end of the file, or data past repair: what was decoded plays.
        ended_ = true;
        Check(avcodec_send_packet(codec_.get(), nullptr), "decoding the sound");
        return;
      }
      // Packets of other streams, such as a cover picture inside an MP3, are dropped and the next
      // one is read.
      const bool ours = packet_->stream_index == stream_;
      const int sent = ours ? avcodec_send_packet(codec_.get(), packet_.get()) : 0;
      av_packet_unref(packet_.get());
      // A damaged packet is skipped, as players skip it.
      if (ours && (sent == 0 || sent == AVERROR_INVALIDDATA)) return;
      if (ours) Check(sent, "decoding the sound");
    }
  }

  void Convert(AVAudioFifo* fifo, const AVFrame* in) {
    const int inCount = in != nullptr ? in->nb_samples : 0;
    // An upper bound that counts the samples held back inside the resampler; swr_convert returns
    // the true number, and only that many go into the fifo.
    const int outCount = swr_get_out_samples(resample_.get(), inCount);
    if (outCount <= 0) return;
    uint8_t** out = nullptr;
    Check(av_samples_alloc_array_and_samples(&out, nullptr, layout_.nb_channels, outCount, format_, 0),
          "converting the sound");
    // Frees the sample block and then the array of channel pointers on every way out, including
    // when a Check below throws.
    struct Release {
      uint8_t**& out;
      ~Release() {
        av_freep(&out[0]);
        av_freep(&out);
      }
    } release{out};
    const int converted =
        Check(swr_convert(resample_.get(), out, outCount,
                          in != nullptr ? const_cast<const uint8_t**>(in->extended_data) : nullptr, inCount),
              "converting the sound");
    if (converted > 0)
      Check(av_audio_fifo_write(fifo, reinterpret_cast<void**>(out), converted), "converting the sound");
  }

  std::span<const uint8_t> bytes_;
  // The next byte Read hands out; Seek moves it and Open sets it back to 0.
  int64_t position_ = 0;
  AVSampleFormat format_;
  int rate_;
  AVChannelLayout layout_;
  IoPtr io_;
  InputPtr input_;
  CodecContextPtr codec_;
  ResamplePtr resample_;
  PacketPtr packet_;
  FramePtr frame_;
  int stream_ = 0;
  bool ended_ = false;
};

Soundtrack::Soundtrack(std::span<const uint8_t> music, AVSampleFormat format, int rate,
                       const AVChannelLayout& layout)
    : format_(format), rate_(rate), music_(music.begin(), music.end()) {
  Check(av_channel_layout_copy(&layout_, &layout), "the sound's channels");
  // Starts with room for one sample; av_audio_fifo_write enlarges it as needed.
  fifo_.reset(av_audio_fifo_alloc(format_, layout_.nb_channels, 1));
  if (!fifo_) throw std::bad_alloc();
  if (music_.empty()) return;
  // The decoder views music_, so that copy must not change while the decoder lives.
  decoder_ = std::make_unique<Decoder>(music_, format_, rate_, layout_);
  // Music that gives no sound at all would loop for ever without a sample.
  Refill(1);
}

Soundtrack::~Soundtrack() {
  av_channel_layout_uninit(&layout_);
}

void Soundtrack::Refill(int count) {
  // No size equals -1, so the first end met in a call always restarts, even if nothing was added
  // before it. If a pass then adds nothing, say 300 samples at both ends, the loop gives up.
  int atRestart = -1;  // the samples held when the music last began again
  while (av_audio_fifo_size(fifo_.get()) < count) {
    if (decoder_->DecodeInto(fifo_.get())) continue;
    // The music ended: it begins again, unless a whole pass gave nothing (it would never end).
    if (av_audio_fifo_size(fifo_.get()) == atRestart)
      throw std::runtime_error("the music holds no sound that can be decoded");
    atRestart = av_audio_fifo_size(fifo_.get());
    decoder_->Restart();
  }
}

void Soundtrack::AddSound(std::span<const uint8_t> sound, int64_t at) {
  AVChannelLayout layout{};
  av_channel_layout_copy(&layout, &layout_);
  // Decoded to planar floats whatever the track's format, to match the one vector per channel of a
  // cue.
  Decoder decoder(sound, AV_SAMPLE_FMT_FLTP, rate_, layout);
  AudioFifoPtr fifo(av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, layout_.nb_channels, 1));
  if (!fifo) throw std::bad_alloc();
  while (decoder.DecodeInto(fifo.get())) {
  }
  Cue cue{at, std::vector<std::vector<float>>(static_cast<size_t>(layout_.nb_channels))};
  const int count = av_audio_fifo_size(fifo.get());
  // The pointers are taken after each channel has its final size, since a later resize could move
  // the samples.
  std::vector<void*> planes;
  for (auto& channel : cue.channels) {
    channel.resize(static_cast<size_t>(count));
    planes.push_back(channel.data());
  }
  if (count > 0) Check(av_audio_fifo_read(fifo.get(), planes.data(), count), "reading the sound");
  av_channel_layout_uninit(&layout);
  cues_.push_back(std::move(cue));
}

void Soundtrack::Fill(AVFrame& frame, int64_t first, int64_t total) {
  const int count = frame.nb_samples;
  if (decoder_) {
    Refill(count);
    Check(av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame.extended_data), count), "the music");
  } else {
    av_samples_set_silence(frame.extended_data, 0, count, layout_.nb_channels, format_);
  }
  // Mixed in before the fade, so that cues fade out together with the music.
  MixSounds(frame, first);
  if (total < 0) return;
  const int64_t fade = int64_t{kFadeOutSeconds} * rate_;
  for (int i = 0; i < count; ++i) {
    // At 48000 samples/s the fade spans 96000: with 48000 samples left the gain is 0.5, and from
    // the end on it is 0.
    const int64_t left = total - (first + i);
    if (left >= fade) continue;
    const float gain = left <= 0 ? 0.0F : static_cast<float>(left) / static_cast<float>(fade);
    for (int c = 0; c < layout_.nb_channels; ++c) SampleOf(frame, c, i) *= gain;
  }
}

void Soundtrack::MixSounds(AVFrame& frame, int64_t first) const {
  const int64_t end = first + frame.nb_samples;
  for (const Cue& cue : cues_) {
    const auto length = static_cast<int64_t>(cue.channels.empty() ? 0 : cue.channels[0].size());
    // Only the overlap is added. For a frame of samples 1024 to 2048 and a cue of 1000 samples at
    // 1500, this adds 548 samples; the following frames take the other 452. Without overlap,
    // `from` is not below `to` and nothing happens.
    const int64_t from = std::max(first, cue.at);
    const int64_t to = std::min(end, cue.at + length);
    for (int64_t s = from; s < to; ++s)
      for (int c = 0; c < layout_.nb_channels; ++c)
        SampleOf(frame, c, static_cast<int>(s - first)) +=
            cue.channels[static_cast<size_t>(c)][static_cast<size_t>(s - cue.at)];
  }
}

}  // namespace video
