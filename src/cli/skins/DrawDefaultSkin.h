#pragma once

#include <cstdint>
#include <vector>

namespace cli {

// Draws and compresses skin picture `item` (0 to 5) as cli::DefaultSkin gives it. Only the
// program that makes the skins when ebk is built calls it.
std::vector<uint8_t> DrawDefaultSkin(int item);

}  // namespace cli
