#pragma once

#include <QFont>

#include "album/PageLabel.h"

namespace bookview {

// The character height in pixels of a stored font height: a negative height is the character
// height itself, a positive one the cell height, of which the characters take about five sixths;
// 0 is the default size.
// Brought into 1 .. kMaxFontPixels whatever the stored value.
int FontPixelSize(int32_t storedHeight);

// The font a label draws with. Albums name Windows fonts ("宋体", "黑体", "楷体_GB2312", "Arial"
// ...); each such name is mapped to the free font of the same kind that the install step brings,
// with a font that has Chinese glyphs behind every name, so Chinese text never shows as boxes.
QFont LabelFont(const album::TLabelFont& font);

}  // namespace bookview
