#include "bookview/Coverage.h"

#include <algorithm>
#include <utility>

namespace bookview {

namespace {

// One box blur pass along each row: every value becomes the mean of the 2 * radius + 1 values
// around it, values past either end counting as zero.
void BlurRows(Coverage& coverage, int radius, std::vector<uint8_t>& scratch) {
  const int width = coverage.width;
  const int window = 2 * radius + 1;
  scratch.resize(static_cast<std::size_t>(width));
  for (int y = 0; y < coverage.height; ++y) {
    uint8_t* row = coverage.Row(y);
    std::copy(row, row + width, scratch.begin());
    int sum = 0;
    for (int x = 0; x < std::min(radius, width); ++x) sum += scratch[static_cast<std::size_t>(x)];
    for (int x = 0; x < width; ++x) {
      if (x + radius < width) sum += scratch[static_cast<std::size_t>(x + radius)];
      if (x - radius - 1 >= 0) sum -= scratch[static_cast<std::size_t>(x - radius - 1)];
      row[x] = static_cast<uint8_t>((sum + window / 2) / window);
    }
  }
}

// The same along each column from `source` into `coverage`, a whole row at a time (running sums
// per column), so that memory is read in order.
void BlurColumns(const Coverage& source, Coverage& coverage, int radius) {
  const int width = coverage.width, height = coverage.height;
  const int window = 2 * radius + 1;
  std::vector<int> sums(static_cast<std::size_t>(width), 0);
  for (int y = 0; y < std::min(radius, height); ++y) {
    const uint8_t* row = source.Row(y);
    for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += row[x];
  }
  for (int y = 0; y < height; ++y) {
    if (y + radius < height) {
      const uint8_t* entering = source.Row(y + radius);
      for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += entering[x];
    }
    if (y - radius - 1 >= 0) {
      const uint8_t* leaving = source.Row(y - radius - 1);
      for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] -= leaving[x];
    }
    uint8_t* out = coverage.Row(y);
    for (int x = 0; x < width; ++x)
      out[x] = static_cast<uint8_t>((sums[static_cast<std::size_t>(x)] + window / 2) / window);
  }
}

}  // namespace

uint32_t PositionHash(int x, int y, uint32_t salt) {
  uint32_t h =
      static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

void QuantizeCoverage(Coverage& coverage, int levels) {
  if (levels < 2 || levels >= 256) return;
  const int steps = levels - 1;
  uint8_t table[256];
  for (int v = 0; v < 256; ++v) table[v] = static_cast<uint8_t>((v * steps + 127) / 255 * 255 / steps);
  for (uint8_t& v : coverage.values) v = table[v];
}

Coverage SprayCoverage(const Coverage& coverage, int radius) {
  if (radius <= 0) return coverage;
  Coverage sprayed(coverage.width, coverage.height, coverage.left, coverage.top);
  const uint32_t span = static_cast<uint32_t>(2 * radius + 1);
  for (int y = 0; y < coverage.height; ++y) {
    uint8_t* out = sprayed.Row(y);
    for (int x = 0; x < coverage.width; ++x) {
      const uint32_t h = PositionHash(x + coverage.left, y + coverage.top, 0x5eed);
      const int sx = x + static_cast<int>(h % span) - radius;
      const int sy = y + static_cast<int>((h >> 16) % span) - radius;
      if (sx >= 0 && sx < coverage.width && sy >= 0 && sy < coverage.height) out[x] = coverage.At(sx, sy);
    }
  }
  return sprayed;
}

void BlurCoverage(Coverage& coverage, int radius) {
  if (radius <= 0 || coverage.values.empty()) return;
  std::vector<uint8_t> scratch;
  Coverage rowsBlurred(coverage.width, coverage.height, coverage.left, coverage.top);
  for (int pass = 0; pass < 3; ++pass) {
    BlurRows(coverage, radius, scratch);
    std::swap(coverage, rowsBlurred);
    BlurColumns(rowsBlurred, coverage, radius);
  }
}

}  // namespace bookview
