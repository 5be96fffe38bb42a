#pragma once

#include <filesystem>

namespace cli {

// The commands that draw views of an album (render, thumbnail, export) need Qt's painting, whose
// libraries take about 25 ms to load. They live in a program of their own, ebk-draw, to which
// `ebk` hands them, so that every other command starts in a few milliseconds.

inline constexpr char kDrawProgramName[] = "ebk-draw";
inline constexpr char kRenderDescription[] =
    "Draw views of an album as the viewer shows them on a screen of a given size, as PNG pictures";
inline constexpr char kExportDescription[] =
    "Make a video of an album's slide show (.mp4 or .webm), as the viewer runs it, or a web page of its "
    "book";
inline constexpr char kThumbnailDescription[] =
    "Draw the front cover view of an album as a small PNG picture, for file managers";

// The drawing program in ../libexec/ebk from the running ebk (installed), or beside it (the build
// tree). Throws std::runtime_error saying where it looked.
std::filesystem::path FindDrawProgram();

}  // namespace cli
