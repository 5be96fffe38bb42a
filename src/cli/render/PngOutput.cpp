/*
 * Encodes a Qt image as PNG in memory, then hands the bytes to a single file or an output folder.
 * An image that cannot be encoded therefore throws before either is written to.
 */
#include "cli/render/PngOutput.h"

#include <QBuffer>
#include <stdexcept>

namespace cli {

namespace {

// Qt's PNG quality runs from 0 (smallest file) to 100 (fastest).
constexpr int kPngQuality = 80;

}  // namespace

std::vector<uint8_t> EncodePng(const QImage& image) {
  QByteArray bytes;
  // The buffer writes through this pointer, so `bytes` must outlive it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG", kPngQuality))
    throw std::runtime_error("the picture could not be encoded as PNG");
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void WritePng(const QImage& image, const std::filesystem::path& path) {
  WriteWholeFile(path, EncodePng(image));
}

void WritePng(const QImage& image, const OutputFolder& folder, std::string_view name) {
  folder.Write(name, EncodePng(image));
}

}  // namespace cli
