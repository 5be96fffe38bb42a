#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "gfx/Region.h"

namespace gfx {

// Assembles a Region band by band, top to bottom (bands must not overlap and must come in
// order). AddBand takes canonical spans (sorted, non-empty, not touching) already clipped to
// the frame; AddUnsortedBand takes any spans and puts them in that form first. The builder
// drops empty bands and merges a band into the previous one when they touch and hold the same
// spans, which keeps every Region in the one canonical form that equality and the copies rely
// on.
class RegionBuilder {
 public:
  RegionBuilder(int frameWidth, int frameHeight) {
    region_.frameWidth_ = std::max(frameWidth, 0);
    region_.frameHeight_ = std::max(frameHeight, 0);
  }

  void AddBand(int top, int bottom, std::span<const Region::Span> spans) {
    if (spans.empty() || bottom <= top) return;
    auto& bands = region_.bands_;
    auto& allSpans = region_.spans_;
    if (!bands.empty()) {
      Region::Band& last = bands.back();
      const auto lastSpans = std::span<const Region::Span>(allSpans).subspan(last.firstSpan);
      if (last.bottom == top && std::ranges::equal(lastSpans, spans)) {
        last.bottom = bottom;
        return;
      }
    }
    const int first = static_cast<int>(allSpans.size());
    allSpans.insert(allSpans.end(), spans.begin(), spans.end());
    bands.push_back(Region::Band{top, bottom, first, static_cast<int>(allSpans.size())});
  }

  // The same for spans in any order, possibly overlapping, touching, empty or reaching past
  // the frame: they are clipped, sorted and merged first (the vector is reordered in place).
  void AddUnsortedBand(int top, int bottom, std::vector<Region::Span>& spans) {
    std::erase_if(spans, [this](Region::Span& s) {
      s.left = std::max(s.left, 0);
      s.right = std::min(s.right, region_.frameWidth_);
      return s.right <= s.left;
    });
    std::sort(spans.begin(), spans.end(),
              [](const Region::Span& a, const Region::Span& b) { return a.left < b.left; });
    size_t kept = 0;
    for (const Region::Span& s : spans) {
      if (kept > 0 && s.left <= spans[kept - 1].right) {
        spans[kept - 1].right = std::max(spans[kept - 1].right, s.right);
      } else {
        spans[kept++] = s;
      }
    }
    spans.resize(kept);
    AddBand(std::max(top, 0), std::min(bottom, region_.frameHeight_), spans);
  }

  Region Finish() { return std::move(region_); }

 private:
  Region region_;
};

}  // namespace gfx
