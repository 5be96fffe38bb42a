// `ebk pack` on a folder of photographs as people have them (landscape, portrait and square ones
// larger than any screen, a panorama, a tiny icon, a PNG with transparency, phone photos stored
// sideways), looked at as the viewer shows the album: the views `ebk render` draws, checked at
// the places that matter.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EbkProgram.h"
#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "album/ObjectStreamReader.h"
#include "album/PageBlock.h"
#include "album/PageImage.h"
#include "book/ButtonStrip.h"
#include "book/PageCaption.h"
#include "gfx/ExifOrientation.h"
#include "gfx/Jpeg.h"
#include "gfx/Png.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using clitest::RunEbk;

// The four quarters of every test photo, as it stands upright: colours no part of the book's own
// drawing has, each told apart from the others.
constexpr gfx::Pixel kTopLeft = gfx::MakePixel(220, 40, 40);       // red
constexpr gfx::Pixel kTopRight = gfx::MakePixel(40, 200, 60);      // green
constexpr gfx::Pixel kBottomLeft = gfx::MakePixel(50, 70, 220);    // blue
constexpr gfx::Pixel kBottomRight = gfx::MakePixel(230, 210, 40);  // yellow
constexpr gfx::Pixel kQuarters[] = {kTopLeft, kTopRight, kBottomLeft, kBottomRight};

gfx::Bitmap Quartered(int width, int height) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.Set(x, y,
                 y < height / 2 ? (x < width / 2 ? kTopLeft : kTopRight)
                                : (x < width / 2 ? kBottomLeft : kBottomRight));
  return bitmap;
}

// How a phone stores a photo held upright: the rows turned a quarter anticlockwise, with EXIF
// orientation 6 saying to turn them back.
Bytes StoredSideways(const gfx::Bitmap& upright) {
  const gfx::Bitmap stored = gfx::TurnUpright(upright, 8);  // a quarter anticlockwise
  Bytes jpeg = gfx::EncodeJpeg(stored, 92);
  // An EXIF block (little-endian TIFF) with one entry, the orientation, right after SOI.
  const Bytes exif = {0xFF, 0xE1, 0x00, 34,   'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                      1,    0,    0x12, 0x01, 3,   0,   1,   0,   0, 0, 6,   0,   0,  0, 0, 0, 0, 0};
  jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());
  return jpeg;
}

// A PNG that is transparent but for a red square in its middle and a half-transparent green band.
Bytes TranslucentPng(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (x > width / 3 && x < 2 * width / 3 && y > height / 3 && y < 2 * height / 3) {
        p[0] = 220, p[1] = 40, p[2] = 40, p[3] = 255;
      } else if (y < height / 6) {
        p[0] = 40, p[1] = 200, p[2] = 60, p[3] = 128;
      }
    }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  Bytes bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr));
  bytes.resize(size);
  return bytes;
}

int Distance(gfx::Pixel a, gfx::Pixel b) {
  return std::abs(gfx::RedOf(a) - gfx::RedOf(b)) + std::abs(gfx::GreenOf(a) - gfx::GreenOf(b)) +
         std::abs(gfx::BlueOf(a) - gfx::BlueOf(b));
}

bool IsPhotoColour(gfx::Pixel p) {
  return std::any_of(std::begin(kQuarters), std::end(kQuarters),
                     [&](gfx::Pixel q) { return Distance(p, q) < 60; });
}

bool IsNearBlack(gfx::Pixel p) {
  return gfx::RedOf(p) < 40 && gfx::GreenOf(p) < 40 && gfx::BlueOf(p) < 40;
}

// The bounding box of the pixels of a view within `area` that are near `colour`.
gfx::Rect Extent(const gfx::Bitmap& view, const gfx::Rect& area, gfx::Pixel colour) {
  gfx::Rect found{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (Distance(view.At(x, y), colour) < 60) {
        found.left = std::min(found.left, x);
        found.top = std::min(found.top, y);
        found.right = std::max(found.right, x + 1);
        found.bottom = std::max(found.bottom, y + 1);
      }
  return found;
}

int Count(const gfx::Bitmap& view, const gfx::Rect& area, bool (*test)(gfx::Pixel)) {
  int count = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, view.Height()); ++y)
    for (int x = std::max(area.left, 0); x < std::min(area.right, view.Width()); ++x)
      if (test(view.At(x, y))) ++count;
  return count;
}

class PackedPicturesTest : public testing::Test {
 protected:
  void SetUp() override {
    if (RunEbk({"render", "--help"}).exitCode != 0)
      GTEST_SKIP() << "ebk is built without the drawing commands";
    dir_ = fs::path(testing::TempDir()) / ("ebk-packed-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Summer 2026");
    const fs::path folder = dir_ / "Summer 2026";
    clitest::WriteBytes(folder / "1 landscape.jpg", gfx::EncodeJpeg(Quartered(1600, 1200), 90));
    clitest::WriteBytes(folder / "2 portrait.jpg", gfx::EncodeJpeg(Quartered(1200, 1600), 90));
    clitest::WriteBytes(folder / "3 panorama.jpg", gfx::EncodeJpeg(Quartered(4000, 800), 90));
    clitest::WriteBytes(folder / "4 icon.png", gfx::EncodePng(Quartered(50, 50)));
    clitest::WriteBytes(folder / "5 translucent.png", TranslucentPng(300, 240));
    clitest::WriteBytes(folder / "6 phone.jpg", StoredSideways(Quartered(960, 1280)));      // whole blocks
    clitest::WriteBytes(folder / "7 phone cut.jpg", StoredSideways(Quartered(950, 1270)));  // partial blocks
    clitest::WriteBytes(folder / "8 square.jpg", gfx::EncodeJpeg(Quartered(1500, 1500), 90));
    pack_ = RunEbk({"pack", folder.string(), "-o", Album()});
  }
  void TearDown() override {
    if (!HasFailure() && !dir_.empty()) fs::remove_all(dir_);
  }

  std::string Album() const { return (dir_ / "summer.ebk").string(); }

  // Every view of the album on a screen of the given size, by name ("cover", "pages-001-002").
  gfx::Bitmap View(const std::string& screen, const std::string& name) {
    const fs::path views = dir_ / ("views-" + screen);
    if (!fs::exists(views)) {
      const clitest::EbkResult render =
          RunEbk({"render", Album(), "--all", views.string(), "--screen", screen});
      EXPECT_EQ(render.exitCode, 0) << render.err;
    }
    return gfx::ReadPng(views / (name + ".png"));
  }

  fs::path dir_;
  clitest::EbkResult pack_;
};

const std::string kScreens[] = {"1366x768", "1920x1080", "1280x720", "1024x768"};

TEST_F(PackedPicturesTest, PageNumbersAndTheStripStayVisibleOnEveryScreen) {
  ASSERT_EQ(pack_.exitCode, 0) << pack_.err;
  for (const std::string& screen : kScreens) {
    for (const char* name : {"pages-001-002", "pages-003-004", "pages-005-006", "pages-007-008"}) {
      SCOPED_TRACE(screen + " " + name);
      const gfx::Bitmap view = View(screen, name);
      const int half = view.Width() / 2;
      // Each page shows its picture, and its page number below it, in black, in the band a
      // caption may take at the bottom of the page's middle.
      for (int left : {0, half}) {
        const gfx::Rect page{left, 0, left + half, view.Height()};
        EXPECT_GT(Count(view, page, IsPhotoColour), 0);
        const gfx::Rect captionBand{left + half / 4, view.Height() - 10 - book::kMaxCaptionHeight,
                                    left + 3 * half / 4, view.Height() - 10};
        EXPECT_GT(Count(view, captionBand, IsNearBlack), 10) << "page number of the page at x " << left;
        EXPECT_EQ(Count(view, captionBand, IsPhotoColour), 0);
      }
      // Nothing of a picture lies under the caption of the button strip's check box, which is
      // black and would be lost on a dark photo.
      const book::StripPlacement strip = book::PlaceStrip(view.Width());
      const gfx::Rect caption =
          strip[book::StripControl::AutoCaption].Translated(strip.strip.left, strip.strip.top);
      EXPECT_GT(Count(view, caption, IsNearBlack), 10);
      EXPECT_EQ(Count(view, caption, IsPhotoColour), 0);
    }
  }
}

TEST_F(PackedPicturesTest, PhotosStandUprightAndAreNeverEnlarged) {
  ASSERT_EQ(pack_.exitCode, 0) << pack_.err;
  // The phone photos are turned as their EXIF block says, and the way is told.
  EXPECT_NE(pack_.out.find("6 phone.jpg: turned upright (EXIF orientation 6) losslessly"), std::string::npos)
      << pack_.out;
  EXPECT_NE(pack_.out.find("7 phone cut.jpg: turned upright (EXIF orientation 6) by encoding it again"),
            std::string::npos)
      << pack_.out;
  for (const std::string& screen : {std::string("1920x1080"), std::string("1366x768")}) {
    for (const char* name : {"pages-001-002", "pages-003-004", "pages-005-006", "pages-007-008"}) {
      SCOPED_TRACE(screen + " " + name);
      const gfx::Bitmap view = View(screen, name);
      const int half = view.Width() / 2;
      for (int left : {0, half}) {
        const gfx::Rect page{left, 0, left + half, view.Height()};
        const gfx::Rect red = Extent(view, page, kTopLeft), green = Extent(view, page, kTopRight);
        const gfx::Rect blue = Extent(view, page, kBottomLeft), yellow = Extent(view, page, kBottomRight);
        if (red.IsEmpty() || blue.IsEmpty()) continue;  // the translucent picture has no quarters
        EXPECT_LT(red.top, blue.top) << "upright at x " << left;
        EXPECT_LT(red.left, green.left) << "upright at x " << left;
        EXPECT_LT(blue.left, yellow.left) << "upright at x " << left;
      }
    }
  }
  // The 50 x 50 icon (left on the second spread) is drawn at its own size on the screen the
  // placement keeps pictures from being enlarged on.
  const gfx::Bitmap view = View("1920x1080", "pages-003-004");
  const gfx::Rect right{view.Width() / 2, 40, view.Width(), view.Height() - 50};  // below the strip
  const gfx::Rect icon = Extent(view, right, kTopLeft);
  EXPECT_LE(icon.Width(), 26);
  EXPECT_LE(icon.Height(), 26);
  EXPECT_GE(icon.Width(), 20);
}

TEST_F(PackedPicturesTest, TransparencyShowsThePageAndTheCoverShowsTheFirstPhotoAndTheTitle) {
  ASSERT_EQ(pack_.exitCode, 0) << pack_.err;
  // The translucent PNG is the left page of the third spread: no black where it is transparent.
  const gfx::Bitmap spread = View("1366x768", "pages-005-006");
  const gfx::Rect leftPage{0, 40, spread.Width() / 2 - 40, spread.Height() - 50};
  EXPECT_GT(Extent(spread, leftPage, kTopLeft).Width(), 10);  // its opaque square
  EXPECT_EQ(Count(spread, leftPage, IsNearBlack), 0);
  // The cover holds the first photo and the title (the folder's name) in white letters below it.
  const gfx::Bitmap cover = View("1366x768", "cover");
  const gfx::Rect whole{0, 0, cover.Width(), cover.Height()};
  const gfx::Rect photo = Extent(cover, whole, kTopLeft);
  ASSERT_FALSE(photo.IsEmpty());
  const gfx::Rect below{0, Extent(cover, whole, kBottomLeft).bottom, cover.Width(), cover.Height()};
  EXPECT_GT(Count(cover, below,
                  [](gfx::Pixel p) {
                    return gfx::RedOf(p) > 230 && gfx::GreenOf(p) > 230 && gfx::BlueOf(p) > 230;
                  }),
            50);
  const clitest::EbkResult info = RunEbk({"info", Album()});
  EXPECT_NE(info.out.find("text \"Summer 2026\""), std::string::npos) << info.out;
}

TEST_F(PackedPicturesTest, AutomaticTurningIsOffUnlessAskedAndKeptByExtractAndPack) {
  ASSERT_EQ(pack_.exitCode, 0) << pack_.err;
  const auto settings = [](const std::string& album) {
    const clitest::EbkResult info = RunEbk({"info", "--json", album});
    return nlohmann::json::parse(info.out)["settings"];
  };
  EXPECT_EQ(settings(Album())["AutoTurn"], 0);
  const std::string turning = (dir_ / "turning.ebk").string();
  ASSERT_EQ(RunEbk({"pack", (dir_ / "Summer 2026").string(), "-o", turning, "--auto-turn", "on", "--interval",
                    "9", "--title", "Sea"})
                .exitCode,
            0);
  EXPECT_EQ(settings(turning)["AutoTurn"], 1);
  EXPECT_EQ(settings(turning)["SlideInterval"], 9);
  ASSERT_EQ(RunEbk({"extract", turning, (dir_ / "parts").string()}).exitCode, 0);
  const std::string again = (dir_ / "again.ebk").string();
  ASSERT_EQ(RunEbk({"pack", (dir_ / "parts" / "manifest.json").string(), "-o", again}).exitCode, 0);
  EXPECT_EQ(settings(again), settings(turning));
  EXPECT_NE(RunEbk({"info", again}).out.find("text \"Sea\""), std::string::npos);
}

}  // namespace
