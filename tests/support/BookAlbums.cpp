/*
 * Makes albums, page records and JPEG data in memory for tests, both sound and deliberately
 * damaged. BlankBook gives pages without records, to which a test adds what PictureRecord and
 * LabelRecord return. BreakPageBlock instead works on the bytes of a finished album.
 */
#include "support/BookAlbums.h"

#include "album/AlbumSource.h"
#include "album/BlockIndex.h"

#include "album/PageImage.h"

#include <climits>
#include "gfx/Jpeg.h"

namespace testsupport {

album::TPageRecord BookPageRecord(int page, int pageCount, int width, int height) {
  album::TPageRecord record;
  record.PageWidth = width;
  record.PageHeight = height;
  // Page 0 is tested first, so a book of a single page has a front cover and no back cover.
  record.PageKind = page == 0               ? album::kFrontCoverKind
                    : page == pageCount - 1 ? album::kBackCoverKind
                                            : album::kInnerPageKind;
  return record;
}

album::AlbumContent BlankBook(int pageCount, int width, int height) {
  album::AlbumContent content;
  for (int page = 0; page < pageCount; ++page) {
    album::PageContent pageContent;
    pageContent.record = BookPageRecord(page, pageCount, width, height);
    content.pages.push_back(std::move(pageContent));
  }
  return content;
}

std::vector<uint8_t> SolidJpeg(int width, int height, gfx::Pixel colour, int quality) {
  return gfx::EncodeJpeg(gfx::Bitmap(width, height, colour), quality);
}

std::vector<uint8_t> DamagedJpeg(int width, int height) {
  gfx::Bitmap photo(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      photo.Row(y)[x] = gfx::MakePixel(static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(x ^ y),
                                       static_cast<uint8_t>((x * y) >> 3));
  std::vector<uint8_t> jpeg = gfx::EncodeJpeg(photo, 90);
  // Three fifths are kept, 6000 bytes of 10000, and the end-of-image marker FF D9 is put after
  // them. The result begins and ends like a JPEG but lacks data in between.
  jpeg.resize(jpeg.size() * 3 / 5);
  jpeg.push_back(0xFF);
  jpeg.push_back(0xD9);
  return jpeg;
}

void BreakPageBlock(std::vector<uint8_t>& album, int page) {
  const album::BlockIndex index = album::ReadBlockIndex(album::AlbumSource::FromBytes(album));
  // Block 0 holds no page, so page 0 is in block 1.
  const int block = page + 1;
  const int64_t end = index.BlockStart(block) + index.BlockSize(block);
  // The block's last four bytes give the length of its sub-index text.
  for (int64_t i = end - 4; i < end; ++i) album[static_cast<size_t>(i)] = 0x7F;
}

// Filler between the JPEG start and end markers, not a picture that decodes. The same size and
// seed give the same bytes: with seed 5, byte 2 is 2 * 31 + 5 = 67. Below four bytes there is no
// room for both markers, and only filler is returned.
std::vector<uint8_t> FakeJpeg(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + seed);
  if (size >= 4) {
    bytes[0] = 0xFF;
    bytes[1] = 0xD8;
    bytes[size - 2] = 0xFF;
    bytes[size - 1] = 0xD9;
  }
  return bytes;
}

// Sets sizes and effects to the ends of the int range, where careless arithmetic overflows:
// INT_MIN, for one, has no positive counterpart in an int.
void PushLabelToItsLimits(album::TPageLabel& label) {
  label.Font.Height = INT_MIN;
  label.Text.RowPitch = INT_MIN;
  label.Border = INT_MIN;
  auto& fx = label.Text.FontEffect;
  fx.Shadow = {true, INT_MAX, INT_MAX, 0, INT_MIN, INT_MAX};
  fx.Blur = INT_MAX;
  fx.Spray = INT_MAX;
  fx.Noise = INT_MAX;
  fx.Angle = 45;
  fx.Gradual.Enabled = true;
  fx.Outline = true;
}

album::RecordContent PictureRecord(const std::string& name, int left, int top, int width, int height,
                                   std::vector<uint8_t> jpeg) {
  album::TPageImage image;
  image.Name = name;
  image.Left = left;
  image.Top = top;
  image.Width = width;
  image.Height = height;
  image.Stretch = true;
  image.Style = 1;
  image.Picture = album::Picture(std::move(jpeg));
  return album::MakeRecord(album::TObjectType::otImage, image);
}

// AutoSize is off so that the given width and height hold. The lines are stored as passed, so the
// caller converts them to the album's code page first.
album::TPageLabel FixedLabel(const std::string& name, int left, int top, int width, int height,
                             std::vector<std::string> lines) {
  album::TPageLabel label;
  label.Name = name;
  label.Left = left;
  label.Top = top;
  label.Width = width;
  label.Height = height;
  label.AutoSize = false;
  label.Text.Lines = std::move(lines);
  return label;
}

album::RecordContent LabelRecord(const album::TPageLabel& label) {
  return album::MakeRecord(album::TObjectType::otLabel, label);
}

}  // namespace testsupport
