#pragma once

#include <QImage>
#include <filesystem>
#include <string_view>

#include "cli/OutputFolder.h"

namespace cli {

// A picture as PNG bytes, compressed lightly: rendered views are large, and the time goes to the
// compressor long before the file size matters.
std::vector<uint8_t> EncodePng(const QImage& image);

// Writes the picture to `path` whole or not at all.
void WritePng(const QImage& image, const std::filesystem::path& path);
// Writes the picture into the folder under a name made by the command.
void WritePng(const QImage& image, const OutputFolder& folder, std::string_view name);

}  // namespace cli
