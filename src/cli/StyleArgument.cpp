/*
 * Resolves a style option to its number. Text that is wholly a number is checked against the range
 * and not tried as a name; everything else is looked up in the style table.
 */
#include "cli/StyleArgument.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <optional>

#include "transitions/StyleTable.h"

namespace cli {

int ParseStyleArgument(const std::string& text, const std::string& option) {
  int style = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), style);
  // Text that only begins with a number, or a number too large for int, goes on to the name
  // lookup.
  if (error == std::errc{} && end == text.data() + text.size()) {
    if (style < 1 || style > transitions::kStyleCount)
      throw CLI::ValidationError(option, "style numbers run from 1 to " +
                                             std::to_string(transitions::kStyleCount) + ", got " + text);
    return style;
  }
  const std::optional<int> byName = transitions::StyleByName(text);
  if (!byName || *byName == 0)
    throw CLI::ValidationError(option,
                               "no transition style is named \"" + text + "\" (`ebk styles` lists them)");
  return *byName;
}

}  // namespace cli
