#pragma once

#include <string>
#include <string_view>

namespace cli {

// Text from an album (names, captions, property values, and the errors that quote them) written
// to a terminal as plain text: a control character or escape sequence it holds would otherwise
// move the cursor, change colours, retitle the window or worse. Control characters (C0, DEL and
// the C1 controls, U+0080 to U+009F) are shown as escapes, \x1b or \u009b, and bytes that are not
// UTF-8 as \xff; everything else, backslashes included, stays as it is. With `keepLineEnds`, line
// feeds stay (for messages of several lines).
std::string TerminalText(std::string_view text, bool keepLineEnds = false);

}  // namespace cli
