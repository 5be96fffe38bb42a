#pragma once

#include <cstdint>

namespace album {

// Limits on untrusted album data, all in one place.

// Every size and offset inside an album is a signed 32-bit value: an album is smaller than 2 GiB.
inline constexpr int64_t kMaxAlbumSize = INT32_MAX;

// The block index text has one short line per block; a longer "index" is not read into memory
// (any file may be asked whether it ends in an album, and its last 4 bytes may say anything).
inline constexpr int32_t kMaxBlockIndexLength = 16 * 1024 * 1024;

// The settings record of the header block and the page record of a page block have fixed sizes.
inline constexpr int kSettingsSize = 556;
inline constexpr int kPageRecordSize = 12;

// Number of items (and so of sub-index lines read) in the header block.
inline constexpr int kHeaderItemCount = 9;

// A page block without objects: the page record, "12" CR LF and the 4-byte length.
inline constexpr int kEmptyPageBlockSize = 20;

// Nesting of lists, collections and child objects in an object stream. Albums nest one level
// (a list of lines); the bound keeps hostile streams from exhausting the stack.
inline constexpr int kMaxStreamNesting = 16;

// The page margins of the settings, in percent of the page, are held within this many percent
// either way: real albums use a few percent, and the layout's arithmetic stays far from overflow.
inline constexpr int32_t kMaxMarginPercent = 1000;

// Largest transition style number a picture accepts; larger stored values are ignored.
inline constexpr int kMaxStyle = 171;

// Text labels. Their sizes and effects are drawn, so each value a label stores is brought into a
// range where drawing stays quick and its arithmetic cannot overflow. A label larger than
// kMaxLabelSide on a side is drawn only up to that size (a whole page at three times its size).
inline constexpr int kMaxLabelSide = 2048;
inline constexpr int kMaxFontPixels = 512;         // character height
inline constexpr int kMaxLabelLineLength = 4096;   // characters of one stored line that are laid out
inline constexpr int kMaxLabelCharacters = 32768;  // characters of all lines (more cannot be read)
// A row of more characters than this (no caption has so many) is measured character by character
// where only its width, or the part of it that reaches the drawing, is needed: shaping a whole
// row of thousands of large characters took hundreds of milliseconds, for the few that show.
inline constexpr int kMaxShapedRowCharacters = 256;
inline constexpr int kMinRowPitch = -50;  // percent of the character height
inline constexpr int kMaxRowPitch = 500;
inline constexpr int kMaxLabelBorder = 1024;
inline constexpr int kMaxEffectPercent = 100;  // alpha and blur of the text and of its shadow
inline constexpr int kMaxShadowOffset = 256;   // pixels, either direction
inline constexpr int kMaxBlurRadius = 32;      // pixels
inline constexpr int kMaxNoise = 255;          // colour steps
inline constexpr int kMaxSpray = 64;           // pixels

// An outlined character is a path built and stroked on its own, about 0.1 ms each at 12 pixels on
// this machine's cores, against a few microseconds for a character drawn from the glyph cache.
// A label outlines at most this many of the characters that show (a caption has tens), the rest
// are drawn filled, so that outlines add at most about 30 ms to a label. Below
// kMinOutlinedFontPixels the outline covers the whole character anyway, and it is drawn filled.
inline constexpr int kMaxOutlinedCharacters = 300;
inline constexpr int kMinOutlinedFontPixels = 8;

// A hint is a short note shown in a tool tip; a tip cannot show more than a screenful, and the
// rich-text layout of a tip costs time with every character it is given.
inline constexpr int kMaxHintCharacters = 1024;

// Memory the page objects of one view (a spread or a cover) may hold, at four bytes a pixel: their
// decoded pictures, the picture controls' frames and the labels' drawings. A photo is kept at the
// size it is drawn, so a real page of photos and captions takes a few MiB whatever the photos'
// own sizes; what fills the budget are pictures drawn unscaled and labels' backgrounds and
// textures, which are kept whole. With the rest of the viewer (about 160 MiB with music and fonts
// loaded) a hostile page thus stays well under 350 MiB.
inline constexpr int64_t kMaxViewObjectBytes = 128LL * 1024 * 1024;

// A compressed Flash movie says how large it is once unpacked; one that claims more than this is
// not unpacked to stop it at its end (the player is paused after one run instead).
inline constexpr uint32_t kMaxUnpackedMovieBytes = 512u * 1024 * 1024;

// The longest a page of a slide show is held in a video made of it: an album's interval can make
// a show that never moves on, which a video cannot hold.
inline constexpr int kMaxVideoIntervalSeconds = 3600;

// A picture's stored file name becomes the name of the file it is saved as only when it is at most
// this many bytes of UTF-8 (file systems take 255); a longer one is replaced by a name of our own.
inline constexpr int kMaxSavedFileNameBytes = 200;

}  // namespace album
