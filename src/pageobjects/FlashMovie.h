#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace pageobjects {

// The decimal text of a random number from 0 to 999998 (the program-wide generator).
std::string RandomNumberText();

// The extension of a movie path when it is a plain short one (a full stop and one to eight
// letters or digits, e.g. ".swf"); ".swf" otherwise. Album data never puts anything else into a
// file name.
std::string SafeMovieExtension(const std::string& moviePath);

// Writes a movie extracted from an album into `folder` as "F" + RandomNumberText() + extension
// and returns its path.
std::filesystem::path WriteFlashMovie(const std::filesystem::path& folder, const std::string& extension,
                                      std::span<const uint8_t> movie);

}  // namespace pageobjects
