#pragma once

#include <span>
#include <string>
#include <vector>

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
  // records are read from `source` one at a time, and the pictures' data written to their files
  // from where it lies in the record. Raises AlbumError when an object record cannot be read;
  // `where` names the page for it.
  void AddPage(int page, const album::AlbumSource& source, const album::TPageRecord& record,
               std::span<const StoredRecord> records, const std::string& where);
  // Writes manifest.json; returns the number of files written, the manifest included.
  int Finish();

 private:
  std::string SaveFile(const std::string& base, std::string_view suffix, std::span<const uint8_t> bytes,
                       std::string_view extension = {});
  // The bytes of a record, in a buffer kept for the next.
  std::span<const uint8_t> ReadRecord(const album::AlbumSource& source, const album::ByteRange& range);
  Json RecordEntry(int page, const album::AlbumSource& source, std::span<const StoredRecord> records,
                   size_t& index, const std::string& where);

  const OutputFolder& folder_;
  Json manifest_;
  int files_ = 0;
  std::vector<uint8_t> buffer_;
};

}  // namespace cli
