#pragma once

#include <algorithm>
#include <span>

#include "gfx/Region.h"

namespace gfx {

// Assembles a Region band by band, top to bottom. The caller hands in canonical spans (sorted,
// non-empty, not touching) already clipped to the frame; the builder drops empty bands and
// merges a band into the previous one when they touch and hold the same spans, which keeps
// every Region in the one canonical form that equality and the copies rely on.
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

  Region Finish() { return std::move(region_); }

 private:
  Region region_;
};

}  // namespace gfx
