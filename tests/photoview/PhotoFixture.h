#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"

namespace phototest {

// Makes sure the one QApplication of the test program exists (offscreen, settings in a folder of
// its own) and returns the folder the tests write to.
std::filesystem::path TestDirectory();

// A JPEG of the given size whose colour changes across it, so that scaled and whole decodes differ.
std::vector<uint8_t> GradientJpeg(int width, int height, uint8_t shade = 120);

// An empty album of `pageCount` pages (covers and inner pages of 673 x 599) with small skins.
album::AlbumContent BookOfPages(int pageCount);
// A picture record; `storedFileName` (UTF-8) is the file name the album keeps with the picture.
album::RecordContent Picture(const std::string& name, std::vector<uint8_t> jpeg,
                             const std::string& storedFileName = {});
album::RecordContent Label(const std::string& name);
std::filesystem::path Write(const album::AlbumContent& content, const std::string& fileName);

}  // namespace phototest
