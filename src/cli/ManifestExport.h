#pragma once

#include <span>
#include <string>

#include "album/AlbumSource.h"
#include "album/AlbumWriter.h"
#include "album/HeaderBlock.h"
#include "cli/ManifestValues.h"
#include "cli/OutputFolder.h"

namespace cli {

// Writes an album taken apart into a folder: every medium and picture as a file of its own and
// a manifest.json that `ebk pack` turns back into an equivalent album (the same settings, media,
// pages, records and property values). File names are made here from page and record numbers
// ("p003-1.jpg", "p003-2-BgPicture.jpg") and an extension checked against the bytes; nothing
// of the album's own texts ever becomes part of a name.
class ManifestExport {
 public:
  explicit ManifestExport(const OutputFolder& folder);

  // A record of a page as it lies in the album: its type name and its bytes.
  struct StoredRecord {
    std::string typeName;
    album::ByteRange bytes;
  };

  void AddHeader(const album::HeaderContent& header);
  // `page` numbers the files; pages are listed in the manifest in the order they are added. The
  // records are read from `source`: object streams without the data of their pictures, which is
  // copied from the album into the picture files as it lies there, as are movies and records of
  // other types. Raises AlbumError when an object record cannot be read; `where` names the page.
  void AddPage(int page, const album::AlbumSource& source, const album::TPageRecord& record,
               std::span<const StoredRecord> records, const std::string& where);
  // Writes manifest.json; returns the number of files written, the manifest included.
  int Finish();

 private:
  std::string SaveFile(const std::string& base, std::string_view suffix, std::span<const uint8_t> bytes,
                       std::string_view extension = {});
  // Saves the bytes at `range` of `source`, as SaveFile saves bytes in memory.
  std::string CopyFile(const std::string& base, std::string_view suffix, const album::AlbumSource& source,
                       const album::ByteRange& range, const std::string& what,
                       std::string_view extension = {});
  Json RecordEntry(int page, const album::AlbumSource& source, std::span<const StoredRecord> records,
                   size_t& index, const std::string& where);

  const OutputFolder& folder_;
  Json manifest_;
  int files_ = 0;
};

}  // namespace cli
