#pragma once

#include <string>

namespace gfx {

// Raises a fault of type E (a std::exception with a message). The WebAssembly build of the
// engine has no exceptions: there the module stops at once (a trap), which the page sees as an
// error from the call; the engine's edge checks what it is given, so a fault there is a bug.
template <class E>
[[noreturn]] void Raise(const std::string& what) {
#if defined(__cpp_exceptions)
  throw E(what);
#else
  (void)what;
  __builtin_trap();
#endif
}

}  // namespace gfx
