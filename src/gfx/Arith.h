#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace gfx {

// The rounding rules of the program live here and nowhere else:
//  - integer division truncates toward zero (plain C++ '/'), unless FloorDiv says otherwise,
//  - floating point becomes an integer by rounding half to even,
//  - MulDiv rounds half away from zero, with a 64-bit intermediate.

// a / b rounded down (toward minus infinity) for either sign of a and b: the cell of a grid a
// position lies in, wherever the grid's zero is. The type is the first argument's.
template <typename Int>
constexpr Int FloorDiv(Int a, std::type_identity_t<Int> b) {
  const Int q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// a * b / c rounded to the nearest integer, halves away from zero.
// A zero divisor gives -1 instead of a division fault.
constexpr int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  const int64_t divisor = c;
  const bool negative = (product < 0) != (divisor < 0);
  const uint64_t absProduct = product < 0 ? static_cast<uint64_t>(-product) : static_cast<uint64_t>(product);
  const uint64_t absDivisor = divisor < 0 ? static_cast<uint64_t>(-divisor) : static_cast<uint64_t>(divisor);
  const uint64_t rounded = (absProduct + absDivisor / 2) / absDivisor;
  const int64_t result = negative ? -static_cast<int64_t>(rounded) : static_cast<int64_t>(rounded);
  return static_cast<int>(result);
}

// Nearest integer, exact halves to the even neighbour (the default rounding mode of the FPU). A
// value beyond int (album data may ask for anything) is held at its end; NaN gives 0.
inline int RoundHalfEven(long double value) {
  const long double rounded = std::nearbyintl(value);
  if (std::isnan(rounded)) return 0;
  return static_cast<int>(std::clamp<long double>(rounded, INT_MIN, INT_MAX));
}
inline int RoundHalfEven(double value) {
  const double rounded = std::nearbyint(value);
  if (std::isnan(rounded)) return 0;
  return static_cast<int>(std::clamp<double>(rounded, INT_MIN, INT_MAX));
}

}  // namespace gfx
