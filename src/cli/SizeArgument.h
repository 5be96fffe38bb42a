#pragma once

#include <string>

namespace cli {

struct SizeArgument {
  int width = 0;
  int height = 0;
};

// A size given as WxH (or Wxh), each side 1 .. 16384; a CLI::ValidationError naming `option`
// otherwise.
SizeArgument ParseSizeArgument(const std::string& text, const std::string& option);

}  // namespace cli
