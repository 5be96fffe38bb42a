#include "cli/FolderManifest.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "album/AlbumSettings.h"
#include "album/AsciiCase.h"
#include "album/CodePage.h"
#include "cli/PictureInput.h"
#include "gfx/Arith.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPictureExtensions[] = {".jpg", ".jpeg", ".png", ".gif", ".bmp", ".ppm", ".pgm"};

bool IsPictureName(const fs::path& path) {
  const std::string extension = album::ToLowerAscii(path.extension().string());
  return std::find(std::begin(kPictureExtensions), std::end(kPictureExtensions), extension) !=
         std::end(kPictureExtensions);
}

// Natural order: runs of digits compare by their value, everything else byte by byte without
// regard to ASCII case.
bool NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      size_t ei = i, ej = j;
      while (ei < a.size() && digit(a[ei])) ++ei;
      while (ej < b.size() && digit(b[ej])) ++ej;
      std::string_view na(a.data() + i, ei - i), nb(b.data() + j, ej - j);
      while (na.size() > 1 && na[0] == '0') na.remove_prefix(1);
      while (nb.size() > 1 && nb[0] == '0') nb.remove_prefix(1);
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ei, j = ej;
      continue;
    }
    const char ca = album::ToLowerAscii(a[i]), cb = album::ToLowerAscii(b[j]);
    if (ca != cb) return ca < cb;
    ++i, ++j;
  }
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  return a < b;
}

struct FolderFiles {
  std::vector<fs::path> pictures;
  Json skins = Json::object();
  Json music, turnSound;
};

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
  std::sort(names.begin(), names.end(), NaturalLess);
  for (const std::string& name : names) files.pictures.push_back(folder / name);
  return files;
}

struct Placement {
  int left, top, width, height;
};

// The picture fitted into the box without distortion, centred.
Placement Fit(const gfx::JpegSize& size, int boxWidth, int boxHeight) {
  const double scale =
      std::min(static_cast<double>(boxWidth) / size.width, static_cast<double>(boxHeight) / size.height);
  const int width = std::clamp(gfx::RoundHalfEven(size.width * scale), 1, boxWidth);
  const int height = std::clamp(gfx::RoundHalfEven(size.height * scale), 1, boxHeight);
  return {(boxWidth - width) / 2, (boxHeight - height) / 2, width, height};
}

}  // namespace

Json ManifestForFolder(const fs::path& folder, const Json& style, KnownJpegs* known) {
  if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
  // The manifest names the files by their full paths, wherever it is packed from.
  const FolderFiles files = Classify(fs::absolute(folder));
  if (files.pictures.empty())
    throw std::runtime_error(folder.string() +
                             " holds no pictures (.jpg, .jpeg, .png, .gif, .bmp, .ppm, .pgm)");

  std::vector<gfx::JpegSize> sizes;
  std::vector<double> aspects;
  for (const fs::path& path : files.pictures) {
    sizes.push_back(PictureFileSize(path, known));
    aspects.push_back(static_cast<double>(sizes.back().height) / sizes.back().width);
  }
  std::nth_element(aspects.begin(), aspects.begin() + aspects.size() / 2, aspects.end());
  const double aspect = std::clamp(aspects[aspects.size() / 2], 0.5, 1.5);
  const int pageHeight = gfx::RoundHalfEven(kPackPageWidth * aspect);

  // Objects are placed on the page less its margins.
  const album::TAlbumSettings settings;
  const int boxWidth = gfx::MulDiv(kPackPageWidth, 100 - settings.MarginLeft - settings.MarginRight, 100);
  const int boxHeight = gfx::MulDiv(pageHeight, 100 - settings.MarginTop - settings.MarginBottom, 100);

  Json pages = Json::array();
  auto page = [&](const char* kind, Json objects) {
    pages.push_back(
        Json{{"width", kPackPageWidth}, {"height", pageHeight}, {"kind", kind}, {"objects", objects}});
  };
  page("front cover", Json::array());
  for (size_t i = 0; i < files.pictures.size(); ++i) {
    const Placement at = Fit(sizes[i], boxWidth, boxHeight);
    Json picture{{"type", "otImage"},
                 {"name", "Picture" + std::to_string(i + 1)},
                 {"Left", at.left},
                 {"Top", at.top},
                 {"Width", at.width},
                 {"Height", at.height},
                 {"Stretch", true},
                 {"Style", style},
                 {"Picture", files.pictures[i].string()}};
    // The name of the file the picture came from is kept, as albums do, when the album's code
    // page can hold it.
    const std::string fileName = files.pictures[i].filename().string();
    if (album::Utf8FromCp936(album::Cp936FromUtf8(fileName)) == fileName) picture["FileName"] = fileName;
    page("inner page", Json::array({picture}));
  }
  page("back cover", Json::array());

  Json manifest{{"format", "ebk album manifest"}, {"version", 1}};
  if (!files.turnSound.is_null()) manifest["turnSound"] = files.turnSound;
  if (!files.music.is_null()) manifest["music"] = files.music;
  manifest["skins"] = files.skins;
  manifest["pages"] = pages;
  return manifest;
}

}  // namespace cli
