#pragma once

#include <string>

#include "album/AlbumWriter.h"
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

  void AddHeader(const album::HeaderContent& header);
  // `page` numbers the files; pages are listed in the manifest in the order they are added.
  // Raises AlbumError when an object record cannot be read; `where` names the page for it.
  void AddPage(int page, const album::PageContent& content, const std::string& where);
  // Writes manifest.json; returns the number of files written, the manifest included.
  int Finish();

 private:
  std::string SaveFile(const std::string& base, std::string_view suffix, std::span<const uint8_t> bytes,
                       std::string_view extension = {});
  Json RecordEntry(int page, const album::PageContent& content, size_t& index, const std::string& where);

  const OutputFolder& folder_;
  Json manifest_;
  int files_ = 0;
};

}  // namespace cli
