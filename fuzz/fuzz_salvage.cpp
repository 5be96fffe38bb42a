// Fuzzes the salvage scan of damaged albums: block recognition by sub-index, the page object
// records it reads to confirm a page, and the signature walks that measure media files.
#include <cstddef>
#include <cstdint>
#include <span>

#include "album/Salvage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const album::SalvageFindings findings = album::SalvageAlbum(bytes);
  // Everything found lies inside the input.
  auto inside = [&](const album::ByteRange& range) {
    if (range.offset < 0 || range.size < 0 || static_cast<size_t>(range.offset + range.size) > size)
      __builtin_trap();
  };
  if (findings.header) {
    inside(findings.header->block);
    for (const auto& item : findings.header->items) inside(item);
  }
  for (const auto& page : findings.pages) {
    inside(page.block);
    for (const auto& record : page.records) inside(record.bytes);
  }
  for (const auto& media : findings.media) inside(media.bytes);
  return 0;
}
