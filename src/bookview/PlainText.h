#pragma once

#include <QString>
#include <string>

namespace bookview {

// Album text on its way into Qt widgets. Qt guesses whether a string is rich text, and rich text
// can load pictures from any local file (an <img> of /dev/zero exhausts memory), so text that an
// album holds reaches a widget either with the format set to plain or, where the widget gives no
// such choice (tool tips), escaped into rich text that shows it literally.

// A stored hint (code page 936) as the text of a tool tip: cut to kMaxHintCharacters, every
// markup character escaped, line breaks kept.
QString HintToolTip(const std::string& storedHint);

}  // namespace bookview
