#pragma once

#include <filesystem>
#include <string>

#include "cli/ManifestValues.h"
#include "cli/PictureInput.h"

namespace cli {

// What `ebk pack` is told about an album made from a folder.
struct FolderOptions {
  int style = 1;                // the transition style of every picture
  std::string title;            // on the front cover; empty: the folder's name
  std::filesystem::path cover;  // the picture on the front cover; empty: the first picture
  bool autoTurn = false;        // the album turns its pages by itself from the start
  int interval = 5;             // seconds per page, turning automatically and in the slide show
};

// The manifest of an album made from a folder of pictures: a front cover with a picture and the
// title, one inner page per picture in natural name order ("2.jpg" before "10.jpg"), a back cover.
// Pages are kPackPageWidth design pixels wide, as high as the pictures' median aspect asks
// (between half and one and a half times the width); each picture is placed by PlacePicture in
// the part of the page the window's own parts leave free (cli/PackPlacement.h). Skin pictures,
// music and page-turn sound are taken from the files named "cover", "back-cover", "left-page",
// "right-page", "unused", "slide-show" (any picture kind), "music.mp3" and "turn.wav"; skins not
// found are plain defaults. The JPEG files among the pictures are added to `known` when given,
// with their EXIF orientation.
Json ManifestForFolder(const std::filesystem::path& folder, const FolderOptions& options,
                       KnownPictures* known = nullptr);

inline constexpr int kPackPageWidth = 673;

}  // namespace cli
