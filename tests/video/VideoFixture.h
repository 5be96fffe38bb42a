#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/Bitmap.h"

namespace videotest {

// A tiny album for videos that encode in a moment: a book of 5 pages (3 inner ones) of a small
// design size, whose pictures reveal in 3 steps of 40 ms and whose pages are held 1 s:
//   page 1: two pictures side by side (placed by the show's scale),
//   page 2: one picture only (shown at its own size, centred),
//   page 3: a picture and a caption label.
// With `music`, a tone of `musicSeconds` seconds.
struct TinyAlbum {
  static constexpr int kInnerPages = 3;
  static constexpr int kInterval = 1;   // seconds
  static constexpr int kRevealMs = 80;  // per picture: steps at 0, 40 and 80 ms
  // The reveals of the three pages: 2 pictures, 1, 1.
  static constexpr int kPictures = 4;
};
std::filesystem::path WriteTinyAlbum(const std::string& name, bool music, double musicSeconds = 1.5);

// The frames of a video decoded again through libavformat, as B, G, R, X bitmaps.
struct DecodedVideo {
  std::string videoCodec;
  std::string audioCodec;  // empty: no sound
  int width = 0;
  int height = 0;
  double frameRate = 0;
  double durationSeconds = 0;  // the container's
  double audioSeconds = 0;     // the decoded sound's length
  float lastSecondPeak = 0;    // the loudest sample of the sound's last tenth of a second
  float peak = 0;              // the loudest sample of the whole sound
  std::vector<gfx::Bitmap> frames;
};
DecodedVideo DecodeVideo(const std::filesystem::path& file);

// Peak signal-to-noise ratio of two bitmaps of one size over their R, G and B bytes, in dB.
double Psnr(const gfx::Bitmap& a, const gfx::Bitmap& b);

// A fresh folder for one test's files.
std::filesystem::path TestFolder(const std::string& name);

}  // namespace videotest
