#pragma once

#include <filesystem>

#include "cli/ManifestValues.h"
#include "cli/PictureInput.h"

namespace cli {

// The manifest of an album made from a folder of pictures: a front cover, one inner page per
// picture in natural name order ("2.jpg" before "10.jpg"), a back cover. Pages are
// kPackPageWidth design pixels wide, as high as the pictures' median aspect asks (between half
// and one and a half times the width), each picture fitted without distortion into the page
// less its margins and centred. Skin pictures, music and page-turn sound are taken from the
// files named "cover", "back-cover", "left-page", "right-page", "unused", "slide-show" (any
// picture kind), "music.mp3" and "turn.wav"; skins not found are plain defaults. `style` is
// the transition style of every picture (a number, or a name as `ebk styles` lists them).
// The JPEG files among the pictures are added to `known` when given.
Json ManifestForFolder(const std::filesystem::path& folder, const Json& style, KnownJpegs* known = nullptr);

inline constexpr int kPackPageWidth = 673;

}  // namespace cli
