#pragma once

#include <cstdint>
#include <vector>

#include "gfx/Bitmap.h"

// Every medium of the demo album is made by this program; nothing is downloaded or copied.
namespace demo {

// Skin pictures in the sizes the viewer's layout expects.
gfx::Bitmap FrontCoverPicture();  // 467 x 594
gfx::Bitmap BackCoverPicture();   // 467 x 594
gfx::Bitmap LeftPagePicture();    // 467 x 594
gfx::Bitmap RightPagePicture();   // 467 x 594
gfx::Bitmap SeventhPicture();     // 1024 x 645
gfx::Bitmap SlideShowPicture();   // 961 x 612

// The photographs of the inner pages: landscapes painted from a table of scenes.
inline constexpr int kPhotoCount = 12;
inline constexpr int kPhotoWidth = 633;
inline constexpr int kPhotoHeight = 474;
gfx::Bitmap Photo(int index);  // 0 <= index < kPhotoCount

// A complete WAVE file: about 0.4 s of a paper swish, PCM 22,050 Hz mono 16-bit.
std::vector<uint8_t> PageTurnWave();

// A complete MP3 file: a short, gentle loop, mono, 64 kbit/s.
std::vector<uint8_t> MusicMp3();

}  // namespace demo
