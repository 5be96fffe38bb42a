#pragma once

#include <functional>
#include <vector>

namespace book {

// The transition styles a slide show hands out for pictures stored with style 1: each draw takes
// one style at random out of the bag, so that a show uses every style once before it repeats one.
// The bag is filled again when a single style is left; that last one is dropped with the refill,
// so a cycle hands out styleCount - 1 different styles.
class StyleBag {
 public:
  // randomBelow(n) gives 0 <= i < n (the program's random generator).
  using RandomBelow = std::function<int(int n)>;

  explicit StyleBag(int styleCount);

  // The styles 1 .. styleCount in ascending order.
  void RefillStyleBag();
  int Draw(const RandomBelow& randomBelow);

  const std::vector<int>& Styles() const { return styles_; }

 private:
  int styleCount_;
  std::vector<int> styles_;
};

}  // namespace book
