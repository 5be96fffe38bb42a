#include "bookview/Coverage.h"

#include <algorithm>
#include <utility>

#include "gfx/Arith.h"

namespace bookview {

namespace {

// (sum + window / 2) / window for the sums of a window of bytes, by a multiplication: exact for
// every sum up to 255 * window when the window is below 2^16.
struct WindowMean {
  explicit WindowMean(int window)
      : half(static_cast<uint32_t>(window / 2)),
        factor((uint64_t{1} << 32) / static_cast<uint64_t>(window) + 1) {}
  uint8_t operator()(int sum) const {
    return static_cast<uint8_t>(((static_cast<uint64_t>(sum) + half) * factor) >> 32);
  }
  uint32_t half;
  uint64_t factor;
};

// One box blur pass along each row: every value becomes the mean of the 2 * radius + 1 values
// around it, values past either end counting as zero.
void BlurRows(Coverage& coverage, int radius, std::vector<uint8_t>& scratch) {
  const int width = coverage.width;
  const WindowMean mean(2 * radius + 1);
  scratch.resize(static_cast<std::size_t>(width));
  for (int y = 0; y < coverage.height; ++y) {
    uint8_t* row = coverage.Row(y);
    std::copy(row, row + width, scratch.begin());
    int sum = 0;
    for (int x = 0; x < std::min(radius, width); ++x) sum += scratch[static_cast<std::size_t>(x)];
    for (int x = 0; x < width; ++x) {
      if (x + radius < width) sum += scratch[static_cast<std::size_t>(x + radius)];
      if (x - radius - 1 >= 0) sum -= scratch[static_cast<std::size_t>(x - radius - 1)];
      row[x] = mean(sum);
    }
  }
}

// The same along each column from `source` into `coverage`, a whole row at a time (running sums
// per column), so that memory is read in order.
void BlurColumns(const Coverage& source, Coverage& coverage, int radius) {
  const int width = coverage.width, height = coverage.height;
  const WindowMean mean(2 * radius + 1);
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
    for (int x = 0; x < width; ++x) out[x] = mean(sums[static_cast<std::size_t>(x)]);
  }
}

}  // namespace

void PositionHashes(int x, int y, uint32_t salt, std::vector<uint32_t>& hashes) {
  // Written for the compiler to work on several pixels at once.
  const uint32_t rowPart = static_cast<uint32_t>(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
  uint32_t* out = hashes.data();
  const std::size_t count = hashes.size();
  for (std::size_t i = 0; i < count; ++i) {
    uint32_t h = (static_cast<uint32_t>(x) + static_cast<uint32_t>(i)) * 0x8da6b343u ^ rowPart;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    out[i] = h;
  }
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
  std::vector<uint32_t> hashes(static_cast<std::size_t>(coverage.width));
  for (int y = 0; y < coverage.height; ++y) {
    PositionHashes(coverage.left, y + coverage.top, 0x5eed, hashes);
    uint8_t* out = sprayed.Row(y);
    for (int x = 0; x < coverage.width; ++x) {
      const uint32_t h = hashes[static_cast<std::size_t>(x)];
      // Each half of the hash, scaled to the span.
      const int sx = x + static_cast<int>(((h & 0xffffu) * span) >> 16) - radius;
      const int sy = y + static_cast<int>(((h >> 16) * span) >> 16) - radius;
      if (sx >= 0 && sx < coverage.width && sy >= 0 && sy < coverage.height) out[x] = coverage.At(sx, sy);
    }
  }
  return sprayed;
}

namespace {

void BoxBlur3(Coverage& coverage, int radius) {
  std::vector<uint8_t> scratch;
  Coverage rowsBlurred(coverage.width, coverage.height, coverage.left, coverage.top);
  for (int pass = 0; pass < 3; ++pass) {
    BlurRows(coverage, radius, scratch);
    std::swap(coverage, rowsBlurred);
    BlurColumns(rowsBlurred, coverage, radius);
  }
}

// Where a pixel lies between the centres of the blocks of `scale` pixels: the block before it
// (label coordinates, in blocks) and how far on to the next, in 1/256.
struct Between {
  int block;
  int weight;
};

Between BetweenBlocks(int position, int scale) {
  const int twice = 2 * position + 1 - scale;  // 2 * scale * (blocks from the first block's centre)
  const int block = gfx::FloorDiv(twice, 2 * scale);
  return {block, (twice - block * 2 * scale) * 256 / (2 * scale)};
}

}  // namespace

int BlurScale(int radius) {
  return radius >= 8 ? radius / 4 : 1;
}

int BlurReach(int radius) {
  if (radius <= 0) return 0;
  const int scale = BlurScale(radius);
  if (scale == 1) return 3 * radius;
  const int small = (radius + scale / 2) / scale;
  // Three blurs on the blocks, the block a pixel lies in and the one it is blended with.
  return (3 * small + 2) * scale;
}

namespace {

// The blocks of scale x scale pixels under the plane, on a grid fixed to the label (a block's
// position is its label position divided by the scale), so that every part of a label has the same
// blocks where it overlaps the whole; a block's value is the mean of its pixels, those past the
// plane counting as empty.
Coverage Blocks(const Coverage& coverage, int scale) {
  const int firstX = gfx::FloorDiv(coverage.left, scale), firstY = gfx::FloorDiv(coverage.top, scale);
  const int lastX = gfx::FloorDiv(coverage.left + coverage.width - 1, scale);
  const int lastY = gfx::FloorDiv(coverage.top + coverage.height - 1, scale);
  Coverage blocks(lastX - firstX + 1, lastY - firstY + 1, firstX, firstY);
  // Rows are added a block row at a time (at most 8 rows of 255: 16 bits hold them), then the
  // columns of each block.
  std::vector<uint16_t> sums(static_cast<std::size_t>(coverage.width));
  const int area = scale * scale;
  for (int by = 0; by < blocks.height; ++by) {
    std::fill(sums.begin(), sums.end(), uint16_t{0});
    const int top = std::max((firstY + by) * scale, coverage.top);
    const int bottom = std::min((firstY + by + 1) * scale, coverage.top + coverage.height);
    for (int y = top; y < bottom; ++y) {
      const uint8_t* row = coverage.Row(y - coverage.top);
      for (int x = 0; x < coverage.width; ++x)
        sums[static_cast<std::size_t>(x)] = static_cast<uint16_t>(sums[static_cast<std::size_t>(x)] + row[x]);
    }
    uint8_t* out = blocks.Row(by);
    for (int bx = 0; bx < blocks.width; ++bx) {
      const int from = std::max((firstX + bx) * scale, coverage.left) - coverage.left;
      const int to = std::min((firstX + bx + 1) * scale, coverage.left + coverage.width) - coverage.left;
      int sum = 0;
      for (int x = from; x < to; ++x) sum += sums[static_cast<std::size_t>(x)];
      out[bx] = static_cast<uint8_t>((sum + area / 2) / area);
    }
  }
  return blocks;
}

// Back to pixels: each pixel of the plane blended from the four blocks whose centres lie around it.
void FromBlocks(const Coverage& blocks, int scale, Coverage& coverage) {
  const auto blockAt = [&blocks](int bx, int by) -> int {
    bx -= blocks.left, by -= blocks.top;
    if (bx < 0 || by < 0 || bx >= blocks.width || by >= blocks.height) return 0;
    return blocks.At(bx, by);
  };
  // The pixels of a row between the same two block centres make a run; blended[i + 1] is block
  // blocks.left + i of the row, blended between its two block rows (in 1/256).
  struct Run {
    int from, to;  // pixels of the plane's row
    int block;     // index into blended of the block before them
  };
  std::vector<Run> runs;
  std::vector<int> weights(static_cast<std::size_t>(coverage.width));
  for (int x = 0; x < coverage.width; ++x) {
    const Between column = BetweenBlocks(x + coverage.left, scale);
    weights[static_cast<std::size_t>(x)] = column.weight;
    const int block = std::clamp(column.block - blocks.left + 1, 0, blocks.width + 1);
    if (runs.empty() || runs.back().block != block) runs.push_back({x, x, block});
    runs.back().to = x + 1;
  }
  std::vector<int> blended(static_cast<std::size_t>(blocks.width + 3), 0);
  for (int y = 0; y < coverage.height; ++y) {
    const Between row = BetweenBlocks(y + coverage.top, scale);
    for (int bx = -1; bx <= blocks.width; ++bx) {
      const int a = blockAt(bx + blocks.left, row.block), b = blockAt(bx + blocks.left, row.block + 1);
      blended[static_cast<std::size_t>(bx + 1)] = a * 256 + (b - a) * row.weight;
    }
    uint8_t* out = coverage.Row(y);
    for (const Run& run : runs) {
      const int left = blended[static_cast<std::size_t>(run.block)];
      const int step = blended[static_cast<std::size_t>(run.block) + 1] - left;
      for (int x = run.from; x < run.to; ++x)
        out[x] =
            static_cast<uint8_t>((left * 256 + step * weights[static_cast<std::size_t>(x)] + 32768) >> 16);
    }
  }
}

int BlocksOf(int pixels, int scale) {
  return (pixels + scale / 2) / scale;
}

}  // namespace

Coverage BlurredPart(const Coverage& coverage, int radius, int left, int top, int width, int height) {
  // The part, within the plane.
  const int x0 = std::max(left, coverage.left), y0 = std::max(top, coverage.top);
  const int x1 = std::min(left + width, coverage.left + coverage.width);
  const int y1 = std::min(top + height, coverage.top + coverage.height);
  if (x1 <= x0 || y1 <= y0) return Coverage(0, 0, x0, y0);
  Coverage part(x1 - x0, y1 - y0, x0, y0);
  const int scale = BlurScale(radius);
  if (scale == 1) {
    Coverage whole = coverage;
    if (radius > 0) BoxBlur3(whole, radius);
    for (int y = 0; y < part.height; ++y) {
      const uint8_t* from = whole.Row(y + y0 - whole.top) + (x0 - whole.left);
      std::copy(from, from + part.width, part.Row(y));
    }
    return part;
  }
  Coverage blocks = Blocks(coverage, scale);
  BoxBlur3(blocks, BlocksOf(radius, scale));
  FromBlocks(blocks, scale, part);
  return part;
}

int SprayAndBlurReach(int sprayRadius, int blurRadius) {
  const int scale = BlurScale(blurRadius);
  if (scale == 1) return sprayRadius + BlurReach(blurRadius);
  return BlocksOf(sprayRadius, scale) * scale + BlurReach(blurRadius);
}

void SprayAndBlurCoverage(Coverage& coverage, int sprayRadius, int blurRadius) {
  if (coverage.values.empty()) return;
  const int scale = BlurScale(blurRadius);
  if (scale == 1) {
    if (sprayRadius > 0) coverage = SprayCoverage(coverage, sprayRadius);
    if (blurRadius > 0) BoxBlur3(coverage, blurRadius);
    return;
  }
  Coverage blocks = Blocks(coverage, scale);
  SprayAndBlurBlocks(blocks, sprayRadius, blurRadius, coverage);
}

void SprayAndBlurBlocks(Coverage& blocks, int sprayRadius, int blurRadius, Coverage& coverage) {
  const int scale = BlurScale(blurRadius);
  if (BlocksOf(sprayRadius, scale) > 0) blocks = SprayCoverage(blocks, BlocksOf(sprayRadius, scale));
  BoxBlur3(blocks, BlocksOf(blurRadius, scale));
  FromBlocks(blocks, scale, coverage);
}

}  // namespace bookview
