/*
 * Deals out style numbers at random without putting them back, refilling the bag as it runs low.
 */
#include "book/StyleBag.h"

#include <algorithm>
#include <numeric>

namespace book {

StyleBag::StyleBag(int styleCount) : styleCount_(styleCount) {
  RefillStyleBag();
}

void StyleBag::RefillStyleBag() {
  styles_.resize(static_cast<size_t>(std::max(styleCount_, 0)));
  std::iota(styles_.begin(), styles_.end(), 1);
}

int StyleBag::Draw(const RandomBelow& randomBelow) {
  // With 3 styles, two draws leave one; the third draw refills to 1, 2, 3 before picking.
  if (styles_.size() <= 1) RefillStyleBag();
  if (styles_.empty()) return 0;
  const int count = static_cast<int>(styles_.size());
  const int i = std::clamp(randomBelow(count), 0, count - 1);
  const int style = styles_[static_cast<size_t>(i)];
  styles_.erase(styles_.begin() + i);
  return style;
}

}  // namespace book
