#include "gfx/Blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace gfx {

namespace {

// Calls write(y, x0, x1) for every run of pixels of 'area' that lies inside 'clip' (or the
// whole of every row when there is no clip), rows top to bottom. 'area' is already clipped to
// the bitmaps.
template <typename Write>
void ForEachRun(const Rect& area, const Region* clip, Write write) {
  if (area.IsEmpty()) return;
  if (clip == nullptr) {
    for (int y = area.top; y < area.bottom; ++y) write(y, area.left, area.right);
    return;
  }
  for (const Region::Band& band : clip->Bands()) {
    if (band.bottom <= area.top) continue;
    if (band.top >= area.bottom) break;
    const auto spans = clip->SpansOf(band);
    const int yEnd = std::min(band.bottom, area.bottom);
    for (int y = std::max(band.top, area.top); y < yEnd; ++y) {
      for (const Region::Span& span : spans) {
        if (span.right <= area.left) continue;
        if (span.left >= area.right) break;
        write(y, std::max(span.left, area.left), std::min(span.right, area.right));
      }
    }
  }
}

// One axis of a stretch: destination coordinates [first, end) inside the destination bitmap
// and, for each, the source coordinate it shows (already inside the source bitmap).
struct AxisPlan {
  int first = 0;
  int end = 0;
  std::vector<int>* map = nullptr;
  bool IsEmpty() const { return end <= first; }
  int Source(int d) const { return (*map)[d - first]; }
};

AxisPlan PlanAxis(int d, int dExtent, int s, int sExtent, int dstSize, int srcSize, std::vector<int>& map) {
  AxisPlan plan;
  plan.map = &map;
  if (dExtent == 0 || sExtent == 0 || srcSize <= 0) return plan;
  const bool mirrored = dExtent < 0;
  const int64_t dCount = mirrored ? -int64_t{dExtent} : dExtent;
  const int64_t sCount = sExtent < 0 ? -int64_t{sExtent} : sExtent;
  // Destination block in bitmap coordinates, then clipped.
  const int64_t blockFirst = mirrored ? int64_t{d} - dCount + 1 : d;
  plan.first = static_cast<int>(std::max<int64_t>(blockFirst, 0));
  plan.end = static_cast<int>(std::min<int64_t>(blockFirst + dCount, dstSize));
  if (plan.IsEmpty()) return plan;
  map.resize(static_cast<size_t>(plan.end - plan.first));
  for (int x = plan.first; x < plan.end; ++x) {
    const int64_t i = mirrored ? int64_t{d} - x : int64_t{x} - d;  // index from the block's start
    const int64_t step = i * sCount / dCount;
    const int64_t source = sExtent < 0 ? int64_t{s} - step : int64_t{s} + step;
    map[x - plan.first] = static_cast<int>(std::clamp<int64_t>(source, 0, srcSize - 1));
  }
  return plan;
}

bool IsContiguous(const AxisPlan& plan) {
  const std::vector<int>& map = *plan.map;
  for (size_t k = 1; k < map.size(); ++k) {
    if (map[k] != map[0] + static_cast<int>(k)) return false;
  }
  return true;
}

void GatherRow(Pixel* d, const Pixel* s, const int* columns, int count) {
  for (int k = 0; k < count; ++k) d[k] = s[columns[k]];
}

// The same from the last column back to the first, for a row gathered in place whose sources
// never lie to the right of the column they land in.
void GatherRowBackwards(Pixel* d, const Pixel* s, const int* columns, int count) {
  for (int k = count - 1; k >= 0; --k) d[k] = s[columns[k]];
}

// Two rows with one walk over the column map: a gather is bound by its loads and stores, and
// sharing the map's loads makes a full-frame stretch a fifth to a third faster. Measured slower,
// though, when it shrinks wide source rows (two full-HD source rows and the map crowd the
// first-level cache): see PairRows.
void GatherTwoRows(Pixel* d0, Pixel* d1, const Pixel* s0, const Pixel* s1, const int* columns, int count) {
  for (int k = 0; k < count; ++k) {
    const int column = columns[k];
    d0[k] = s0[column];
    d1[k] = s1[column];
  }
}

// Whether the rows of a stretch are gathered two at a time: when its columns read neighbouring
// source columns (an enlargement or a same-size copy, mirrored or not) or the source columns
// read fit in 4 KB.
bool PairRows(const AxisPlan& columns) {
  const std::vector<int>& map = *columns.map;
  const auto [lowest, highest] = std::minmax_element(map.begin(), map.end());
  if (*highest - *lowest < 1024) return true;
  for (size_t k = 1; k < map.size(); ++k) {
    if (map[k] - map[k - 1] > 1 || map[k] - map[k - 1] < -1) return false;
  }
  return true;
}

// The maps of the last stretch; kept between calls so that a frame allocates nothing.
thread_local std::vector<int> columnMap;
thread_local std::vector<int> rowMap;

}  // namespace

void Copy(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy, const Region* clip) {
  if (w <= 0 || h <= 0) return;
  const int offsetX = sx - dx;
  const int offsetY = sy - dy;
  const Rect area = Rect::FromSize(dx, dy, w, h)
                        .Intersected(dst.Bounds())
                        .Intersected(src.Bounds().Translated(-offsetX, -offsetY));
  ForEachRun(area, clip, [&](int y, int x0, int x1) {
    std::memmove(dst.Row(y) + x0, src.Row(y + offsetY) + x0 + offsetX,
                 sizeof(Pixel) * static_cast<size_t>(x1 - x0));
  });
}

namespace {

// Regions of small blocks (speckles, squares) have thousands of spans a few pixels long, for
// which a call of memcpy costs more than the copy. Up to eight pixels are copied as two blocks of
// fixed size that overlap in the middle, which the compiler turns into a few moves.
void CopySpan(Pixel* dst, const Pixel* src, int left, int right) {
  const int n = right - left;
  dst += left;
  src += left;
  if (n > 8) {
    std::memcpy(dst, src, sizeof(Pixel) * static_cast<size_t>(n));
  } else if (n > 4) {
    std::memcpy(dst, src, 4 * sizeof(Pixel));
    std::memcpy(dst + n - 4, src + n - 4, 4 * sizeof(Pixel));
  } else if (n > 1) {
    std::memcpy(dst, src, 2 * sizeof(Pixel));
    std::memcpy(dst + n - 2, src + n - 2, 2 * sizeof(Pixel));
  } else if (n == 1) {
    *dst = *src;
  }
}

}  // namespace

void CopyThrough(Bitmap& dst, const Bitmap& src, const Region& region) {
  const int width = std::min(dst.Width(), src.Width());
  const int height = std::min(dst.Height(), src.Height());
  if (region.FrameWidth() <= width && region.FrameHeight() <= height) {
    // The region lies inside both bitmaps: no per-span clipping.
    for (const Region::Band& band : region.Bands()) {
      const auto spans = region.SpansOf(band);
      for (int y = band.top; y < band.bottom; ++y) {
        Pixel* d = dst.Row(y);
        const Pixel* s = src.Row(y);
        for (const Region::Span& span : spans) CopySpan(d, s, span.left, span.right);
      }
    }
    return;
  }
  ForEachRun(Rect{0, 0, width, height}, &region, [&](int y, int x0, int x1) {
    std::memcpy(dst.Row(y) + x0, src.Row(y) + x0, sizeof(Pixel) * static_cast<size_t>(x1 - x0));
  });
}

void Stretch(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy, int sw, int sh,
             const Region* clip) {
  const AxisPlan columns = PlanAxis(dx, dw, sx, sw, dst.Width(), src.Width(), columnMap);
  if (columns.IsEmpty()) return;
  const AxisPlan rows = PlanAxis(dy, dh, sy, sh, dst.Height(), src.Height(), rowMap);
  if (rows.IsEmpty()) return;
  const Rect area{columns.first, rows.first, columns.end, rows.end};
  const int* map = columnMap.data();

  if (clip == nullptr) {
    // Whole rows: a row showing the same source row as the one above is a copy of it.
    const bool contiguous = IsContiguous(columns);
    const bool pairRows = !contiguous && PairRows(columns);
    const size_t rowBytes = sizeof(Pixel) * static_cast<size_t>(area.Width());
    int previousSource = -1;
    for (int y = area.top; y < area.bottom; ++y) {
      const int sourceRow = rows.Source(y);
      Pixel* d = dst.Row(y) + area.left;
      if (sourceRow == previousSource) {
        std::memcpy(d, dst.Row(y - 1) + area.left, rowBytes);
      } else if (contiguous) {
        std::memcpy(d, src.Row(sourceRow) + map[0], rowBytes);
      } else if (pairRows && y + 1 < area.bottom && rows.Source(y + 1) != sourceRow) {
        ++y;
        GatherTwoRows(d, dst.Row(y) + area.left, src.Row(sourceRow), src.Row(rows.Source(y)), map,
                      area.Width());
        previousSource = rows.Source(y);
        continue;
      } else {
        GatherRow(d, src.Row(sourceRow), map, area.Width());
      }
      previousSource = sourceRow;
    }
    return;
  }
  ForEachRun(area, clip, [&](int y, int x0, int x1) {
    GatherRow(dst.Row(y) + x0, src.Row(rows.Source(y)), map + (x0 - area.left), x1 - x0);
  });
}

void Move(Bitmap& bmp, int dx, int dy, int w, int h, int sx, int sy) {
  if (w <= 0 || h <= 0) return;
  const int offsetX = sx - dx;
  const int offsetY = sy - dy;
  const Rect area = Rect::FromSize(dx, dy, w, h)
                        .Intersected(bmp.Bounds())
                        .Intersected(bmp.Bounds().Translated(-offsetX, -offsetY));
  if (area.IsEmpty()) return;
  const size_t rowBytes = sizeof(Pixel) * static_cast<size_t>(area.Width());
  // Moving down, the rows below are written first so that no source row is overwritten
  // before it is read; within a row memmove takes care of the overlap.
  const bool bottomUp = offsetY < 0;
  for (int k = 0; k < area.Height(); ++k) {
    const int y = bottomUp ? area.bottom - 1 - k : area.top + k;
    std::memmove(bmp.Row(y) + area.left, bmp.Row(y + offsetY) + area.left + offsetX, rowBytes);
  }
}

namespace {

// Whether writing the rows in the given order never overwrites a source row that a later row
// still needs.
bool OrderIsSafe(const AxisPlan& rows, int height, bool bottomUp, std::vector<char>& written) {
  written.assign(static_cast<size_t>(height), 0);
  const int count = rows.end - rows.first;
  for (int k = 0; k < count; ++k) {
    const int y = bottomUp ? rows.end - 1 - k : rows.first + k;
    if (written[rows.Source(y)] != 0) return false;
    written[y] = 1;
  }
  return true;
}

}  // namespace

void Squeeze(Bitmap& bmp, int dx, int dy, int dw, int dh) {
  const AxisPlan columns = PlanAxis(dx, dw, 0, bmp.Width(), bmp.Width(), bmp.Width(), columnMap);
  if (columns.IsEmpty()) return;
  const AxisPlan rows = PlanAxis(dy, dh, 0, bmp.Height(), bmp.Height(), bmp.Height(), rowMap);
  if (rows.IsEmpty()) return;

  thread_local std::vector<char> written;
  thread_local std::vector<Pixel> rowBuffer;
  bool bottomUp = false;
  if (!OrderIsSafe(rows, bmp.Height(), bottomUp, written)) {
    bottomUp = true;
    if (!OrderIsSafe(rows, bmp.Height(), bottomUp, written)) {
      // No row order works (a mirrored or enlarged squeeze): read from a snapshot.
      const Bitmap snapshot = bmp;
      Stretch(bmp, dx, dy, dw, dh, snapshot, 0, 0, bmp.Width(), bmp.Height());
      return;
    }
  }
  const int count = rows.end - rows.first;
  const int width = columns.end - columns.first;
  // A row that is read and written at once can be gathered in place when every column reads
  // from a column not yet written: from the left when all sources lie at or right of their
  // destinations, from the right when all lie at or left of them (the squeezes towards one edge).
  bool sourcesRightward = true;
  bool sourcesLeftward = true;
  for (int x = columns.first; x < columns.end; ++x) {
    sourcesRightward = sourcesRightward && columns.Source(x) >= x;
    sourcesLeftward = sourcesLeftward && columns.Source(x) <= x;
  }
  for (int k = 0; k < count; ++k) {
    const int y = bottomUp ? rows.end - 1 - k : rows.first + k;
    const Pixel* source = bmp.Row(rows.Source(y));
    Pixel* destination = bmp.Row(y) + columns.first;
    if (rows.Source(y) != y || sourcesRightward) {
      GatherRow(destination, source, columnMap.data(), width);
    } else if (sourcesLeftward) {
      GatherRowBackwards(destination, source, columnMap.data(), width);
    } else {
      rowBuffer.assign(source, source + bmp.Width());
      GatherRow(destination, rowBuffer.data(), columnMap.data(), width);
    }
  }
}

}  // namespace gfx
