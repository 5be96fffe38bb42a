#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "album/AlbumSettings.h"
#include "album/ObjectType.h"
#include "album/PageBlock.h"
#include "album/Property.h"

namespace album {

// What goes into an album. Bytes are stored as they are (WAVE, MP3 and JPEG files).
struct HeaderContent {
  TAlbumSettings settings;
  std::vector<uint8_t> turnSound;  // empty: no page-turn sound
  std::vector<uint8_t> music;      // empty: no music
  // Cover, back cover, left page, right page, the unused picture, slide-show background.
  std::array<std::vector<uint8_t>, 6> pictures;
};

// Bytes of a record that are taken from a file only when the record is written (the data of a
// picture packed from its own file): the first `size` bytes of the file, which must hold no more,
// in front of byte `at` of the record's bytes.
struct FilePart {
  size_t at = 0;
  std::filesystem::path path;
  int64_t size = 0;
};

struct RecordContent {
  std::string typeName;                  // e.g. "otImage"
  std::vector<uint8_t> bytes;            // an object stream, or the movie file of an otFlashStream record
  std::vector<FilePart> fileParts = {};  // in the order of `at`

  // The length of the record as written: its bytes and its file parts.
  int64_t Size() const;
};

struct PageContent {
  TPageRecord record;
  std::vector<RecordContent> records;
};

struct AlbumContent {
  HeaderContent header;
  std::vector<PageContent> pages;  // front cover first, back cover last
};

// The record of a page object: its type name and its object stream.
RecordContent MakeRecord(TObjectType type, const StreamObject& object);
// The same for an object whose unread pictures (gfx::JpegPicture::Unread) are kept in files:
// `pictureFile` gives the file of each by its stored property name ("Picture.Data").
RecordContent MakeRecord(
    TObjectType type, const StreamObject& object,
    const std::function<std::filesystem::path(const std::string& property)>& pictureFile);
// The two records of a Flash movie: the otFlash object and the otFlashStream movie file.
std::array<RecordContent, 2> MakeFlashRecords(const StreamObject& flash, std::vector<uint8_t> movie);

// Block builders: each block ends with its sub-index text and the text's 4-byte length.
// The header sub-index holds the nine item sizes and one extra CR LF.
std::vector<uint8_t> BuildHeaderBlock(const HeaderContent& header);
// A page block: page record, records, sub-index "12" then one "size,typeName" line per record.
std::vector<uint8_t> BuildPageBlock(const PageContent& page);
// The index text (each size followed by CR LF) and its 4-byte length N.
std::vector<uint8_t> BuildBlockIndex(std::span<const int64_t> blockSizes);

// The whole album: `prefix` (e.g. a program image), the header block, the page blocks, the index.
std::vector<uint8_t> BuildAlbum(const AlbumContent& album, std::span<const uint8_t> prefix = {});
// Writes BuildAlbum's bytes to `path`; raises std::runtime_error when the file cannot be written.
void WriteAlbumFile(const std::filesystem::path& path, const AlbumContent& album);

// Writes an album to a file one block at a time, so that only one block is held in memory: any
// bytes that precede the album (a program image), the header block, the page blocks in page
// order, then Finish() writes the index. The same bytes as BuildAlbum. Raises
// std::runtime_error when the file cannot be written and std::length_error when the file would
// reach 2 GiB, which album offsets cannot address.
class AlbumFileWriter {
 public:
  explicit AlbumFileWriter(const std::filesystem::path& path);
  ~AlbumFileWriter();
  AlbumFileWriter(const AlbumFileWriter&) = delete;
  AlbumFileWriter& operator=(const AlbumFileWriter&) = delete;

  void WritePrefix(std::span<const uint8_t> bytes);  // only before the header block
  void AddHeader(const HeaderContent& header);
  void AddPage(const PageContent& page);
  void Finish();  // writes the index and closes the file

  int PageCount() const { return static_cast<int>(sizes_.size()) - 1; }

 private:
  void Write(std::span<const uint8_t> bytes);
  void WriteFilePart(const FilePart& part);
  void AddBlock(const std::vector<uint8_t>& block);

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  int64_t written_ = 0;
  std::vector<int64_t> sizes_;
  std::vector<uint8_t> buffer_;  // for the file parts, kept from one to the next
};

}  // namespace album
