#pragma once

#include <string>

namespace cli {

// `ebk export --web ALBUM -o DIR`: the album as a web page, DIR/index.html, drawn for a screen
// of `screen` (WxH). Returns the program's exit status.
int RunWebExport(const std::string& album, const std::string& folder, const std::string& screen, bool quiet);

}  // namespace cli
