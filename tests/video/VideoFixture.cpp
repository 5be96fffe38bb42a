/*
 * Builds a small book of known pictures for video tests, and turns a finished video back into
 * bitmaps, sound levels and stream facts that tests can measure. Pictures and caption are made as
 * records, placed on the inner pages and written as one album file in an emptied folder. Decoding
 * opens the container, then the picture decoder and, where there is sound, a sound decoder, feeds
 * them packet by packet and flushes both at the end. The resulting frames can then be compared
 * with expected bitmaps by their signal-to-noise ratio.
 */
#include "video/VideoFixture.h"

#include <cmath>
#include <stdexcept>

#include "album/AlbumWriter.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "gfx/Jpeg.h"
#include "support/BookAlbums.h"
#include "support/ToneFiles.h"
#include "video/Ffmpeg.h"

namespace videotest {

namespace {

constexpr int kPageWidth = 320;
constexpr int kPageHeight = 240;

// A picture with detail in it, as photos have it: colour gradients under a checkerboard of
// brightness, so that a wrong placement or a blur shows.
std::vector<uint8_t> PatternJpeg(int width, int height, int seed) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Squares of 12 pixels: at y = 0, x from 0 to 11 adds nothing, x from 12 to 23 adds 60, and
      // so on.
      const uint32_t light = ((x / 12 + y / 12) % 2) * 60;
      // Red stays below 160 + 60 = 220 and so fits its byte, whatever the seed adds.
      const auto r = static_cast<uint32_t>((x * 150 / width + seed * 30) % 160) + light;
      const auto g = static_cast<uint32_t>(y * 150 / height) + light;
      // Blue is flat and tells the pictures apart. It fits a byte up to seed 4 (60 + 120 + 60 =
      // 240); a larger seed would spill into the green bits.
      const auto b = static_cast<uint32_t>(60 + seed * 30) + light;
      bitmap.Set(x, y, (r << 16) | (g << 8) | b);
    }
  return gfx::EncodeJpeg(bitmap, 92);
}

album::RecordContent Picture(const std::string& name, int left, int top, int width, int height, int seed) {
  album::TPageImage image;
  image.Name = name;
  image.Left = left;
  image.Top = top;
  image.Width = width;
  image.Height = height;
  image.Stretch = true;
  image.Style = 1;  // a style drawn at random
  image.Step = 40;  // progress 40, 80, 100: 80 ms
  image.Picture = album::Picture(PatternJpeg(width, height, seed));
  return album::MakeRecord(album::TObjectType::otImage, image);
}

album::RecordContent Caption() {
  album::TPageLabel label;
  label.Name = "Caption";
  label.Left = 20;
  label.Top = 190;
  label.Width = 200;
  label.Height = 30;
  label.AutoSize = false;
  label.Text.Transparent = true;
  label.Font.Height = -16;
  label.Font.Color = album::kClBlack;
  label.Text.Lines = {"Holiday 2024"};
  return album::MakeRecord(album::TObjectType::otLabel, label);
}

}  // namespace

// Calling this twice with one name deletes what the first call's user put there, and
// WriteTinyAlbum calls it with its own name. Fetch the folder before adding files, and not again
// afterwards.
std::filesystem::path TestFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("ebk-video-test-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path WriteTinyAlbum(const std::string& name, bool music, double musicSeconds) {
  // 3 + 2 = 5 pages: indexes 1 to 3 are filled below, while 0 and 4 stay as BlankBook made them.
  album::AlbumContent content = testsupport::BlankBook(TinyAlbum::kInnerPages + 2, kPageWidth, kPageHeight);
  content.header.settings.SlideInterval = TinyAlbum::kInterval;
  content.header.settings.MarginTop = content.header.settings.MarginBottom = 0;
  content.header.settings.MarginLeft = content.header.settings.MarginRight = 0;
  // The two boxes span 10 to 150 and 170 to 310 of the 320 wide page, so they lie symmetrically.
  // Their seeds differ, so swapped pictures would show.
  content.pages[1].records = {Picture("Left", 10, 20, 140, 100, 0), Picture("Right", 170, 20, 140, 100, 1)};
  content.pages[2].records = {Picture("Alone", 0, 0, 100, 80, 2)};
  content.pages[3].records = {Picture("Top", 40, 10, 240, 160, 3), Caption()};
  if (music) {
    const std::string tone = testsupport::WriteToneMp3(name + "-music", musicSeconds);
    content.header.music = [&] {
      FILE* file = std::fopen(tone.c_str(), "rb");
      std::vector<uint8_t> bytes;
      // The int keeps EOF apart from a data byte of 0xFF; a char would end the reading early or
      // never.
      for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
      std::fclose(file);
      return bytes;
    }();
  }
  const std::filesystem::path path = TestFolder(name) / "tiny.ebk";
  album::WriteAlbumFile(path, content);
  return path;
}

DecodedVideo DecodeVideo(const std::filesystem::path& file) {
  using namespace video;
  DecodedVideo decoded;
  AVFormatContext* opened = nullptr;
  Check(avformat_open_input(&opened, file.c_str(), nullptr, nullptr), "opening " + file.string());
  // Ownership passes only after a successful open, because libavformat frees the context itself
  // when opening fails.
  InputPtr input(opened);
  Check(avformat_find_stream_info(input.get(), nullptr), "reading " + file.string());
  // The container counts in units of 1/AV_TIME_BASE second: 2,500,000 becomes 2.5.
  decoded.durationSeconds = static_cast<double>(input->duration) / AV_TIME_BASE;

  const AVCodec* videoDecoder = nullptr;
  const int videoStream =
      Check(av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &videoDecoder, 0), "video");
  CodecContextPtr video(avcodec_alloc_context3(videoDecoder));
  Check(avcodec_parameters_to_context(video.get(), input->streams[videoStream]->codecpar), "video");
  Check(avcodec_open2(video.get(), videoDecoder, nullptr), "video decoder");
  decoded.videoCodec = videoDecoder->name;
  decoded.width = video->width;
  decoded.height = video->height;
  decoded.frameRate = av_q2d(input->streams[videoStream]->avg_frame_rate);

  CodecContextPtr audio;
  // Stays -1 without sound. No packet has that stream index, so the reading loop never touches the
  // null audio context.
  int audioStream = -1;
  const AVCodec* audioDecoder = nullptr;
  // Not wrapped in Check, since a video without sound is a valid result that leaves audioCodec
  // empty.
  if (av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &audioDecoder, 0) >= 0) {
    audioStream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &audioDecoder, 0);
    audio.reset(avcodec_alloc_context3(audioDecoder));
    Check(avcodec_parameters_to_context(audio.get(), input->streams[audioStream]->codecpar), "audio");
    Check(avcodec_open2(audio.get(), audioDecoder, nullptr), "audio decoder");
    decoded.audioCodec = audioDecoder->name;
  }

  // Input and output sizes are equal, so only the colour format changes. The input format is fixed
  // here, so the decoded frames must be YUV 4:2:0.
  ScalePtr scale(sws_getContext(video->width, video->height, AV_PIX_FMT_YUV420P, video->width, video->height,
                                AV_PIX_FMT_BGR0, SWS_BILINEAR, nullptr, nullptr, nullptr));
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  // Without this call swscale would assume BT.601 and colours would shift. The 0 marks
  // limited-range input, the 1 full-range output; 1 << 16 is 1.0 in fixed point, leaving contrast
  // and saturation alone.
  sws_setColorspaceDetails(scale.get(), bt709, 0, bt709, 1, 0, 1 << 16, 1 << 16);
  FramePtr frame = NewFrame();
  PacketPtr packet = NewPacket();
  int64_t audioSamples = 0;
  int audioRate = audio ? audio->sample_rate : 0;
  std::vector<float> tail;  // the last samples' magnitudes
  // Takes out every frame the decoder has ready, and stops when it wants more input or has ended.
  // Both decoders share the one frame object.
  const auto take = [&](AVCodecContext* codec, bool isVideo) {
    while (avcodec_receive_frame(codec, frame.get()) == 0) {
      if (isVideo) {
        gfx::Bitmap bitmap(frame->width, frame->height);
        uint8_t* out[4] = {reinterpret_cast<uint8_t*>(bitmap.Data()), nullptr, nullptr, nullptr};
        const int stride[4] = {bitmap.Width() * 4, 0, 0, 0};
        sws_scale(scale.get(), frame->data, frame->linesize, 0, frame->height, out, stride);
        decoded.frames.push_back(std::move(bitmap));
      } else {
        for (int i = 0; i < frame->nb_samples; ++i) {
          float magnitude = 0;
          // Planar sound has one array per channel; otherwise the samples are read as interleaved
          // floats, where sample 5 of the second stereo channel is at 5 * 2 + 1 = 11.
          for (int c = 0; c < frame->ch_layout.nb_channels; ++c) {
            const float sample =
                frame->format == AV_SAMPLE_FMT_FLTP
                    ? reinterpret_cast<const float*>(frame->extended_data[c])[i]
                    : reinterpret_cast<const float*>(frame->data[0])[i * frame->ch_layout.nb_channels + c];
            magnitude = std::max(magnitude, std::fabs(sample));
          }
          decoded.peak = std::max(decoded.peak, magnitude);
          // Gathers one value per sample for the whole sound, as the end is unknown until the last
          // packet; the final tenth of a second is cut out afterwards.
          tail.push_back(magnitude);
        }
        // nb_samples counts per channel, so 72,000 at 48,000 Hz is 1.5 s for mono and stereo
        // alike.
        audioSamples += frame->nb_samples;
      }
      av_frame_unref(frame.get());
    }
  };
  while (av_read_frame(input.get(), packet.get()) >= 0) {
    if (packet->stream_index == videoStream) {
      avcodec_send_packet(video.get(), packet.get());
      take(video.get(), true);
    } else if (packet->stream_index == audioStream) {
      avcodec_send_packet(audio.get(), packet.get());
      take(audio.get(), false);
    }
    av_packet_unref(packet.get());
  }
  // A null packet flushes the decoder. Without it, frames held back for reordering would be
  // missing from the end.
  avcodec_send_packet(video.get(), nullptr);
  take(video.get(), true);
  if (audio) {
    avcodec_send_packet(audio.get(), nullptr);
    take(audio.get(), false);
    decoded.audioSeconds = static_cast<double>(audioSamples) / audioRate;
    const size_t tenth = static_cast<size_t>(audioRate / 10);
    // A sound shorter than a tenth of a second is taken whole; subtracting regardless would wrap
    // the unsigned index.
    for (size_t i = tail.size() > tenth ? tail.size() - tenth : 0; i < tail.size(); ++i)
      decoded.lastSecondPeak = std::max(decoded.lastSecondPeak, tail[i]);
  }
  return decoded;
}

double Psnr(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) throw std::runtime_error("sizes differ");
  double sum = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      for (int shift : {0, 8, 16}) {
        // The difference is taken in double, so a darker pixel gives a negative value rather than
        // an unsigned wrap.
        const double d = static_cast<double>((a.At(x, y) >> shift) & 0xFF) - ((b.At(x, y) >> shift) & 0xFF);
        sum += d * d;
      }
  const double mse = sum / (3.0 * a.Width() * a.Height());
  // Equal bitmaps would divide by zero, so they get 99 dB. If every channel is off by 1, the mean
  // square error is 1 and the result about 48.1 dB.
  return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace videotest
