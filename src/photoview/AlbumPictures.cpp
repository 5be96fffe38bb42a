/*
 * Finds the pictures of an album by reading its page blocks on demand. Next and Previous walk the
 * pages through PicturesOfPage, which skims each picture record to see whether it holds data;
 * Bytes reads one record in full and cuts the picture out. FileName prefers the stored name and
 * falls back to one made from album and page. All of them share the source and index set up by the
 * constructor, and page lists are not kept between calls.
 */
#include "photoview/AlbumPictures.h"

#include <algorithm>
#include <cstdio>

#include "album/AlbumError.h"
#include "album/CodePage.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageBlock.h"
#include "album/PageImage.h"
#include "photoview/SavedFileName.h"

namespace photoview {

namespace {

bool IsPictureRecord(const album::ObjectRecord& record) {
  return album::ObjectTypeFromName(record.typeName) == album::TObjectType::otImage;
}

// Records count from 0 in the code and from 1 in messages: {3, 0} reads "page 3, record 1".
std::string RecordContext(PictureRef picture) {
  return "page " + std::to_string(picture.page) + ", record " + std::to_string(picture.record + 1);
}

}  // namespace

// The index is read out of source_, so source_ has to stay declared before index_ in the class.
AlbumPictures::AlbumPictures(const std::filesystem::path& albumFile)
    : file_(albumFile),
      source_(album::AlbumSource::FromFile(albumFile)),
      index_(album::ReadBlockIndex(source_)) {}

std::vector<int> AlbumPictures::PicturesOfPage(int page) const {
  std::vector<int> pictures;
  try {
    const album::PageBlock block = album::ReadPageBlock(source_, index_, page);
    for (size_t i = 0; i < block.records.size(); ++i) {
      const album::ObjectRecord& record = block.records[i];
      if (!IsPictureRecord(record)) continue;
      // The inner try confines a fault to its record; a page block that cannot be read ends in the
      // outer one and leaves the list empty.
      try {
        album::TPageImage model;
        album::SkimObjectStream(source_, record.bytes.offset, record.bytes.size, model, {},
                                RecordContext({page, static_cast<int>(i)}));
        // The record's place among all records of the page is kept, not a count of pictures: a
        // label followed by two pictures gives 1 and 2.
        if (!model.Picture.IsEmpty()) pictures.push_back(static_cast<int>(i));
      } catch (const std::exception&) {
        // A damaged record is no picture to look at; the next one may be.
      }
    }
  } catch (const std::exception&) {
  }
  return pictures;
}

// `from` need not be a picture itself. On its own page only later records count, on later pages
// all do, so {4, -1} finds the first picture from page 4 on.
std::optional<PictureRef> AlbumPictures::Next(PictureRef from) const {
  for (int page = std::max(from.page, 0); page < PageCount(); ++page)
    for (int record : PicturesOfPage(page))
      if (page > from.page || record > from.record) return PictureRef{page, record};
  return std::nullopt;
}

// The mirror of Next. With pictures at records 0, 2 and 3, going back from record 2 of that page
// passes 3 and 2 and returns 0. A page past the end starts at the last page.
std::optional<PictureRef> AlbumPictures::Previous(PictureRef from) const {
  for (int page = std::min(from.page, PageCount() - 1); page >= 0; --page) {
    const std::vector<int> records = PicturesOfPage(page);
    for (auto record = records.rbegin(); record != records.rend(); ++record)
      if (page < from.page || *record < from.record) return PictureRef{page, *record};
  }
  return std::nullopt;
}

std::vector<uint8_t> AlbumPictures::Bytes(PictureRef picture) const {
  const album::PageBlock block = album::ReadPageBlock(source_, index_, picture.page);
  const std::string context = RecordContext(picture);
  // The range is tested first, since the type test indexes the records.
  if (picture.record < 0 || picture.record >= static_cast<int>(block.records.size()) ||
      !IsPictureRecord(block.records[picture.record]))
    throw album::AlbumError(context, "no picture record");
  // The record is read once; the picture is cut out of it where it lies rather than copied into
  // the object and out again (a large photo is ten megabytes).
  const std::vector<uint8_t> record = album::ReadObjectRecord(source_, block.records[picture.record]);
  album::TPageImage model;
  album::SkippedPictures skipped;
  album::SkimObjectStream(record, model, {}, context, skipped);
  const auto data = skipped.find("Picture.Data");
  if (model.Picture.IsEmpty() || data == skipped.end())
    throw album::AlbumError(context, "the picture record holds no picture");
  // The offset counts from the start of this record's buffer, not of the album file, so it must be
  // applied to the same bytes that were skimmed.
  const auto begin = record.begin() + data->second.offset;
  return std::vector<uint8_t>(begin, begin + data->second.size);
}

std::string AlbumPictures::FileName(PictureRef picture) const {
  if (const std::optional<std::string> stored = SavedFileName(StoredFileName(picture))) return *stored;
  return PageFileName(picture);
}

// A record out of range, one of another type and a read error all give an empty name, so FileName
// can go on to its fallback without handling errors.
std::string AlbumPictures::StoredFileName(PictureRef picture) const {
  try {
    const album::PageBlock block = album::ReadPageBlock(source_, index_, picture.page);
    if (picture.record < 0 || picture.record >= static_cast<int>(block.records.size())) return {};
    const album::ObjectRecord& record = block.records[picture.record];
    if (!IsPictureRecord(record)) return {};
    album::TPageImage model;
    album::SkimObjectStream(source_, record.bytes.offset, record.bytes.size, model, {},
                            RecordContext(picture));
    return album::Utf8FromCp936(model.FileName);
  } catch (const std::exception&) {
    return {};  // the name of our own then
  }
}

std::string AlbumPictures::PageFileName(PictureRef picture) const {
  std::string stem = file_.stem().string();
  // A name that would make a hidden file, or none at all, gets a visible one.
  if (stem.empty() || stem.front() == '.') {
    // An album called ".trip" becomes "album.trip".
    std::string visible = "album";
    visible += stem;
    stem = visible;
  }
  char page[16];
  // Page 7 gives "-page007" and 1234 keeps its four digits. The buffer just holds the largest int:
  // 5 characters, 10 digits and the closing zero.
  std::snprintf(page, sizeof page, "-page%03d", picture.page);
  std::string name = stem + page;
  const std::vector<int> records = PicturesOfPage(picture.page);
  const auto at = std::find(records.begin(), records.end(), picture.record);
  // The number counts pictures, not records: with pictures at records 1 and 4, record 4 gets "-2".
  // The first picture, or a record not in the list, gets no number.
  if (at != records.end() && at != records.begin()) {
    name += '-';
    name += std::to_string(at - records.begin() + 1);
  }
  return name + ".jpg";
}

}  // namespace photoview
