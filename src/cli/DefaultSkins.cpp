#include "cli/DefaultSkins.h"

#include <stdexcept>
#include <string>

namespace cli {

// The pictures of cli::DrawDefaultSkin, made when ebk is built (make_default_skins): drawing and
// compressing them took longer than packing a hundred pictures.
extern const std::span<const uint8_t> kDefaultSkinFiles[6];

std::vector<uint8_t> DefaultSkin(int item) {
  if (item < 0 || item >= 6) throw std::out_of_range("no skin picture " + std::to_string(item));
  return {kDefaultSkinFiles[item].begin(), kDefaultSkinFiles[item].end()};
}

}  // namespace cli
