#pragma once

#include <string_view>

namespace webbook {

// The bytes of one of the web book's own files, built into the program: the shell (index.html,
// book.css, book.js) and the engine (ebk-engine.wasm). Empty for any other name.
std::string_view WebFile(std::string_view name);

}  // namespace webbook
