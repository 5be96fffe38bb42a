#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace cli {

// A plain skin picture (JPEG) for an album made without one: item 0 to 5 as in the header
// (cover, back cover, left page, right page, the unused picture, slide-show background), in
// the sizes albums usually carry.
std::vector<uint8_t> DefaultSkin(int item);

}  // namespace cli
