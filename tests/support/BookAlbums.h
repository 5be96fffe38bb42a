#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/PageLabel.h"
#include "gfx/Bitmap.h"

// Small albums for tests, benchmarks and fuzz seeds, built the way every fixture starts: a book
// of covers and inner pages, then the objects each needs.
namespace testsupport {

// The design size of the inner pages of the albums the viewer is made for.
constexpr int kPageWidth = 673;
constexpr int kPageHeight = 599;

// The record of page `page` of a book of `pageCount` pages: the first is the front cover, the
// last the back cover, the others inner pages.
album::TPageRecord BookPageRecord(int page, int pageCount, int width = kPageWidth, int height = kPageHeight);

// A book of `pageCount` pages of the given size, without objects, skins or sounds.
album::AlbumContent BlankBook(int pageCount, int width = kPageWidth, int height = kPageHeight);

// A real JPEG of one colour.
std::vector<uint8_t> SolidJpeg(int width, int height, gfx::Pixel colour, int quality = 80);

// A photo whose file was damaged, as a file cut short on a scratched disc: its header reads (it has
// a size), its picture data ends early, and decoding it fails.
std::vector<uint8_t> DamagedJpeg(int width, int height);

// Breaks page `page` of an album's bytes (as BuildAlbum writes them): the length of its sub-index
// no longer fits its block, so the page block cannot be read. The other blocks stay whole.
void BreakPageBlock(std::vector<uint8_t>& album, int page);

// Bytes shaped like a JPEG file (SOI ... EOI) of exactly `size` bytes, for code that never
// decodes them.
std::vector<uint8_t> FakeJpeg(size_t size, uint8_t seed = 1);

// Sets every size, effect and strength of a label to the extreme its stored type allows (with the
// outline and the gradient on and a slanted text): the label albums made hostile on purpose hold.
void PushLabelToItsLimits(album::TPageLabel& label);

// A stretched picture object showing `jpeg`, with transition style 1.
album::RecordContent PictureRecord(const std::string& name, int left, int top, int width, int height,
                                   std::vector<uint8_t> jpeg);

// A label object at (left, top), width x height, showing `lines` (the bytes of its text, code
// page 936) at that size rather than sized to its text; everything else as a new label has it.
// Tests change the few fields they are about, then make its record with LabelRecord.
album::TPageLabel FixedLabel(const std::string& name, int left, int top, int width, int height,
                             std::vector<std::string> lines);

// The record of a label object.
album::RecordContent LabelRecord(const album::TPageLabel& label);

}  // namespace testsupport
