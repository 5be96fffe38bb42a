#pragma once

#include <string>

namespace cli {

// A transition style given on the command line: a number from 1 to transitions::kStyleCount, or
// a name as `ebk styles` lists it (letter case ignored). Anything else is a usage error
// (CLI::ValidationError) naming `option` and what it accepts.
int ParseStyleArgument(const std::string& text, const std::string& option = "--style");

}  // namespace cli
