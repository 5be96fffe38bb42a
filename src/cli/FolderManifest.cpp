/*
 * Turns a folder of pictures into a manifest in JSON, without writing an album itself. Classify
 * sorts the files by name into skins, sounds and page pictures; the sizes of the page pictures
 * then fix one page height for the whole album, from which the free area and each picture's place
 * follow. The pages are appended in album order: front cover, one page per picture, back cover.
 * Files appear in the manifest by absolute path, so they must still be there when it is packed. A
 * caller that passes KnownPictures also gets the page colour, and the same struct goes to each
 * size lookup.
 */
#include "cli/FolderManifest.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "album/AlbumSettings.h"
#include "album/AsciiCase.h"
#include "album/CodePage.h"
#include "album/PageBlock.h"
#include "cli/DefaultSkins.h"
#include "cli/PackPlacement.h"
#include "cli/PictureInput.h"
#include "cli/Progress.h"
#include "gfx/Arith.h"
#include "gfx/Jpeg.h"
#include "gfx/PictureFile.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Entries are lower case with the dot, because IsPictureName lowers a file's extension before
// comparing. The message for a folder without pictures repeats this list and has to change with
// it.
constexpr std::string_view kPictureExtensions[] = {".jpg", ".jpeg", ".png", ".gif", ".bmp", ".ppm", ".pgm"};

// Goes by the extension alone, so "Photo.JPG" counts; the contents are first looked at when the
// size is read.
bool IsPictureName(const fs::path& path) {
  const std::string extension = album::ToLowerAscii(path.extension().string());
  return std::find(std::begin(kPictureExtensions), std::end(kPictureExtensions), extension) !=
         std::end(kPictureExtensions);
}

// Natural order: runs of digits compare by their value, everything else byte by byte without
// regard to ASCII case.
bool NaturalLess(const std::string& a, const std::string& b) {
  // The two positions move separately, since equal numbers may be written with different numbers
  // of digits.
  size_t i = 0, j = 0;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      size_t ei = i, ej = j;
      while (ei < a.size() && digit(a[ei])) ++ei;
      while (ej < b.size() && digit(b[ej])) ++ej;
      // Leading zeros are dropped but the last digit stays, so "000" compares as "0". The runs are
      // never converted to integers, so a long one cannot overflow.
      std::string_view na(a.data() + i, ei - i), nb(b.data() + j, ej - j);
      while (na.size() > 1 && na[0] == '0') na.remove_prefix(1);
      while (nb.size() > 1 && nb[0] == '0') nb.remove_prefix(1);
      // Without leading zeros the longer run is the larger number: "2" comes before "10" because 1
      // digit is fewer than 2. Runs of equal length compare correctly as text.
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      // Equal values such as "007" and "7" are skipped whole, and the comparison goes on behind
      // them.
      i = ei, j = ej;
      continue;
    }
    const char ca = album::ToLowerAscii(a[i]), cb = album::ToLowerAscii(b[j]);
    if (ca != cb) return ca < cb;
    ++i, ++j;
  }
  // At least one name is used up here; the one with less left comes first, so "a" sorts before
  // "a1".
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  // Names that differ just in case or leading zeros, such as "img1" and "IMG01", are told apart by
  // their bytes. Different names thus never tie, and the page order does not depend on the order
  // the folder was listed in.
  return a < b;
}

// The result of Classify: page pictures in page order, skins as a map from skin name to path.
// Music and turnSound stay null when the folder has none, which ManifestForFolder tests before
// writing their keys.
struct FolderFiles {
  std::vector<fs::path> pictures;
  Json skins = Json::object();
  Json music, turnSound;
};

// Looks at the folder's own regular files and does not go down into subfolders. The sounds must
// match in name and extension, while a skin matches by its stem with any picture extension; case
// does not matter. A skin file such as "Cover.PNG" is kept out of the page pictures. Files that
// fit nowhere are ignored.
FolderFiles Classify(const fs::path& folder) {
  FolderFiles files;
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const std::string lower = album::ToLowerAscii(name);
    const std::string stem = album::ToLowerAscii(entry.path().stem().string());
    if (lower == std::string(kMusicName) + ".mp3") {
      files.music = entry.path().string();
    } else if (lower == std::string(kTurnSoundName) + ".wav") {
      files.turnSound = entry.path().string();
    } else if (IsPictureName(entry.path())) {
      const auto skin = std::find(std::begin(kSkinNames), std::end(kSkinNames), stem);
      if (skin != std::end(kSkinNames))
        files.skins[std::string(*skin)] = entry.path().string();
      else
        names.push_back(name);
    }
  }
  // Directory iteration has no defined order, so the page order comes from this sort.
  std::sort(names.begin(), names.end(), NaturalLess);
  for (const std::string& name : names) files.pictures.push_back(folder / name);
  return files;
}

// Tests by a round trip: a character that code page 936 lacks does not come back the same, so the
// texts then differ.
bool Cp936Holds(const std::string& text) {
  return album::Utf8FromCp936(album::Cp936FromUtf8(text)) == text;
}

// Stores the path and reads nothing from the file; the caller must already have worked out the
// rectangle.
Json PictureObject(const std::string& name, const gfx::Rect& at, int style, const fs::path& path) {
  Json picture{{"type", "otImage"}, {"name", name},        {"Left", at.left},
               {"Top", at.top},     {"Width", at.Width()}, {"Height", at.Height()},
               {"Stretch", true},   {"Style", style},      {"Picture", path.string()}};
  // The name of the file the picture came from is kept, as albums do, when the album's code
  // page can hold it.
  const std::string fileName = path.filename().string();
  if (Cp936Holds(fileName)) picture["FileName"] = fileName;
  return picture;
}

// The title's letters: as high as this in design pixels, bold, light on the dark default cover,
// with a soft shadow that keeps them readable on a cover picture too.
constexpr int kTitleFontHeight = 40;
// The number of title lines CoverObjects leaves room for below the cover picture.
constexpr int kTitleLines = 2;

// The title is a single string that wraps inside the fixed rectangle, as AutoSize is off.
// Font.Height is negative by the Windows font convention, where that gives the height of the
// letters rather than of the whole line cell.
Json TitleLabel(const std::string& title, const gfx::Rect& at) {
  return Json{{"type", "otLabel"},
              {"name", "Title"},
              {"Left", at.left},
              {"Top", at.top},
              {"Width", at.Width()},
              {"Height", at.Height()},
              {"AutoSize", false},
              {"Font.Charset", 134},
              {"Font.Name", "黑体"},
              {"Font.Height", -kTitleFontHeight},
              {"Font.Style", Json::array({"fsBold"})},
              {"Font.Color", "#FFFFFF"},
              {"Text.Lines.Strings", Json::array({title})},
              {"Text.Alignment", "taCenter"},
              {"Text.WordWrap", true},
              {"Text.Transparent", true},
              {"Text.FontEffect.Shadow.Enabled", true},
              {"Text.FontEffect.Shadow.Color", "#000000"}};
}

// The front cover: the cover picture above, the title below it.
Json CoverObjects(const std::string& title, const fs::path& cover, gfx::JpegSize coverSize, int pageWidth,
                  int pageHeight, const album::TAlbumSettings& settings) {
  const gfx::Rect free = FreePanelArea(pageWidth, pageHeight, album::kFrontCoverKind, settings);
  // Two lines of 40 with a quarter more for line spacing: 40 * 2 * 5 / 4 = 100 design pixels.
  // Without a title nothing is set aside and the picture gets the whole free area.
  const int titleHeight = title.empty() ? 0 : kTitleFontHeight * kTitleLines * 5 / 4;
  const gfx::Rect pictureArea{free.left, free.top, free.right, free.bottom - titleHeight};
  Json objects = Json::array();
  // When the title's strip leaves no room, the cover goes without a picture object.
  if (!pictureArea.IsEmpty())
    objects.push_back(PictureObject(
        "CoverPicture",
        PlacePicture(coverSize, pictureArea, pageWidth, pageHeight, album::kFrontCoverKind, settings), 0,
        cover));
  if (!title.empty())
    objects.push_back(
        TitleLabel(title, gfx::Rect{free.left, free.bottom - titleHeight, free.right, free.bottom}));
  return objects;
}

// The mean colour of the inner pages' skin (the folder's own, or the default one): what a picture's
// transparent parts show through to.
gfx::Pixel PageColour(const Json& skins) {
  // Skin arrays count from the cover picture, header items do not, hence the subtraction. The left
  // page stands for both inner pages.
  const std::string key(kSkinNames[album::kItemLeftPagePicture - album::kItemCoverPicture]);
  const gfx::Bitmap skin =
      skins.contains(key)
          ? gfx::ReadPictureFile(skins[key].get<std::string>())
          : gfx::DecodeJpeg(DefaultSkin(album::kItemLeftPagePicture - album::kItemCoverPicture));
  // Sums of 64 bits, since 255 per pixel would overflow 32 bits from about 17 million pixels on.
  uint64_t red = 0, green = 0, blue = 0;
  const size_t count = static_cast<size_t>(skin.Width()) * skin.Height();
  for (size_t i = 0; i < count; ++i) {
    red += gfx::RedOf(skin.Data()[i]);
    green += gfx::GreenOf(skin.Data()[i]);
    blue += gfx::BlueOf(skin.Data()[i]);
  }
  return gfx::MakePixel(static_cast<uint8_t>(red / count), static_cast<uint8_t>(green / count),
                        static_cast<uint8_t>(blue / count));
}

// The folder's name, as the title of an album made from it.
std::string FolderTitle(const fs::path& folder) {
  // A path such as "photos/Trip/" or "." normalizes to one with a trailing slash and no file name,
  // so its parent is taken to get "Trip". The root folder gives an empty title, and the cover then
  // has no label.
  fs::path name = fs::absolute(folder).lexically_normal();
  if (!name.has_filename()) name = name.parent_path();
  return name.filename().string();
}

}  // namespace

Json ManifestForFolder(const fs::path& folder, const FolderOptions& options, KnownPictures* known) {
  if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
  // The manifest names the files by their full paths, wherever it is packed from.
  const FolderFiles files = Classify(fs::absolute(folder));
  // The code below relies on at least one picture, for the median and for the default cover. A
  // folder with nothing but skin pictures ends here too.
  if (files.pictures.empty())
    throw std::runtime_error(folder.string() +
                             " holds no pictures (.jpg, .jpeg, .png, .gif, .bmp, .ppm, .pgm)");

  // Needs a whole skin picture decoded, so it is done only for a caller that passes `known`.
  if (known != nullptr) known->pageColour = PageColour(files.skins);
  // Entry i of sizes belongs to files.pictures[i] and must keep that order for the placing below.
  // The aspects are held apart because finding the median reorders them.
  std::vector<gfx::JpegSize> sizes;
  std::vector<double> aspects;
  {
    Progress progress("reading " + folder.string(), "pictures", static_cast<int>(files.pictures.size()));
    for (const fs::path& path : files.pictures) {
      sizes.push_back(PictureFileSize(path, known));
      aspects.push_back(static_cast<double>(sizes.back().height) / sizes.back().width);
      progress.Step(static_cast<int>(sizes.size()));
    }
    progress.Finish();
  }
  // Puts just the median in its place, without a full sort. With an even count it is the upper of
  // the middle two: 0.75 and 1.33 give 1.33.
  std::nth_element(aspects.begin(), aspects.begin() + aspects.size() / 2, aspects.end());
  const double aspect = std::clamp(aspects[aspects.size() / 2], 0.5, 1.5);
  // An aspect of 0.75 gives 673 * 0.75 = 504.75, so 505; one of 2.0 is first held to 1.5 and gives
  // 1009.5, which rounds to the even 1010.
  const int pageHeight = gfx::RoundHalfEven(kPackPageWidth * aspect);

  // Only these two settings are set and later written to the manifest; the others keep their
  // defaults, which also go into the placing of the pictures.
  album::TAlbumSettings settings;
  settings.AutoTurn = options.autoTurn ? 1 : 0;
  settings.SlideInterval = options.interval;
  const gfx::Rect innerArea = FreePanelArea(kPackPageWidth, pageHeight, album::kInnerPageKind, settings);

  Json pages = Json::array();
  // Appends a page of the common size, so the order of the calls is the order of the pages.
  auto page = [&](const char* kind, Json objects) {
    pages.push_back(
        Json{{"width", kPackPageWidth}, {"height", pageHeight}, {"kind", kind}, {"objects", objects}});
  };
  // The first picture, when it serves as the cover, still gets its own inner page below.
  const fs::path cover = options.cover.empty() ? files.pictures.front() : fs::absolute(options.cover);
  const gfx::JpegSize coverSize = options.cover.empty() ? sizes.front() : PictureFileSize(cover, known);
  // A folder name the album's code page cannot hold leaves the cover without a title.
  std::string title = options.title.empty() ? FolderTitle(folder) : options.title;
  // A title the user gave is refused with an error rather than dropped silently; one taken from
  // the folder's name is just left out.
  if (!Cp936Holds(title)) {
    if (!options.title.empty())
      throw CLI::ValidationError(
          "--title", "the album's texts cannot hold \"" + title + "\" (only characters of code page 936)");
    title.clear();
  }
  page("front cover", CoverObjects(title, cover, coverSize, kPackPageWidth, pageHeight, settings));
  // Names count from 1, "Picture1" on, so no two pictures share a name.
  for (size_t i = 0; i < files.pictures.size(); ++i) {
    const gfx::Rect at =
        PlacePicture(sizes[i], innerArea, kPackPageWidth, pageHeight, album::kInnerPageKind, settings);
    page("inner page", Json::array({PictureObject("Picture" + std::to_string(i + 1), at, options.style,
                                                  files.pictures[i])}));
  }
  page("back cover", Json::array());

  Json manifest{{"format", "ebk album manifest"}, {"version", 1}};
  manifest["settings"] = Json{{"AutoTurn", settings.AutoTurn}, {"SlideInterval", settings.SlideInterval}};
  // Absent sounds leave their keys out, while "skins" is written even when it is an empty object.
  if (!files.turnSound.is_null()) manifest["turnSound"] = files.turnSound;
  if (!files.music.is_null()) manifest["music"] = files.music;
  manifest["skins"] = files.skins;
  manifest["pages"] = pages;
  return manifest;
}

}  // namespace cli
