#include "album/Salvage.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "album/AlbumError.h"
#include "album/ObjectModels.h"
#include "album/ObjectStreamReader.h"

// How blocks are found without the index: every block ends with its sub-index text and the
// text's 4-byte length. So wherever a text that looks like a sub-index ("12" CR LF and record
// lines for a page, nine sizes for the header) is followed by its own length, a block may end
// there; the sizes in the text then say where it starts. A candidate counts only when what it
// says holds: a plausible page record and object records that read into their models, or
// header items that are what they should be.
namespace album {
namespace {

using Bytes = std::span<const uint8_t>;

// Sub-index texts are small: a bound keeps noise from being parsed at length.
constexpr size_t kMaxLineLength = 80;
constexpr size_t kMaxRecordLines = 10000;

int64_t LittleEndian32At(Bytes b, size_t at) {
  return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                              (static_cast<uint32_t>(b[at + 3]) << 24));
}

// The line at `at` up to CR LF, when it is at most kMaxLineLength bytes of `allowed` characters.
std::optional<std::string_view> LineAt(Bytes b, size_t at, bool (*allowed)(char)) {
  for (size_t end = at; end < b.size() && end - at <= kMaxLineLength; ++end) {
    if (b[end] == '\r') {
      if (end + 1 >= b.size() || b[end + 1] != '\n') return std::nullopt;
      return std::string_view(reinterpret_cast<const char*>(b.data() + at), end - at);
    }
    if (!allowed(static_cast<char>(b[end]))) return std::nullopt;
  }
  return std::nullopt;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsRecordLineChar(char c) {
  return IsDigit(c) || c == ',' || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the text from `start` to `end` is followed by its own length.
bool LengthFollows(Bytes b, size_t start, size_t end) {
  return end + 4 <= b.size() && LittleEndian32At(b, end) == static_cast<int64_t>(end - start);
}

std::optional<int64_t> Size(std::string_view digits) {
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > INT32_MAX) return std::nullopt;
  return value;
}

bool RecordsRead(Bytes b, const SalvagedPage& page) {
  for (const auto& record : page.records) {
    const auto type = ObjectTypeFromName(record.typeName);
    auto model = type ? MakeObjectModel(*type) : nullptr;
    if (!model) continue;
    try {
      ReadObjectStream(
          b.subspan(static_cast<size_t>(record.bytes.offset), static_cast<size_t>(record.bytes.size)),
          *model);
    } catch (const AlbumError&) {
      return false;
    }
  }
  return true;
}

// A page block whose sub-index text starts at `text` ("12" CR LF).
std::optional<SalvagedPage> PageEndingAt(Bytes b, size_t text) {
  size_t at = text + 4;
  std::vector<std::pair<int64_t, std::string>> lines;
  while (!LengthFollows(b, text, at)) {
    if (lines.size() >= kMaxRecordLines) return std::nullopt;
    const auto line = LineAt(b, at, IsRecordLineChar);
    if (!line) return std::nullopt;
    const size_t comma = line->find(',');
    if (comma == std::string_view::npos || comma + 1 == line->size()) return std::nullopt;
    const auto size = Size(line->substr(0, comma));
    const std::string_view type = line->substr(comma + 1);
    if (!size || type.find(',') != std::string_view::npos || IsDigit(type[0])) return std::nullopt;
    lines.emplace_back(*size, std::string(type));
    at += line->size() + 2;
  }
  int64_t content = kPageRecordSize;
  for (const auto& line : lines) content += line.first;
  if (content > static_cast<int64_t>(text)) return std::nullopt;
  SalvagedPage page;
  const int64_t start = static_cast<int64_t>(text) - content;
  page.block = {start, static_cast<int64_t>(at) + 4 - start};
  page.record = ParsePageRecord(b.subspan(static_cast<size_t>(start)).first<kPageRecordSize>());
  if (page.record.PageWidth < 0 || page.record.PageWidth > kMaxSalvagePageSide ||
      page.record.PageHeight < 0 || page.record.PageHeight > kMaxSalvagePageSide)
    return std::nullopt;
  int64_t offset = start + kPageRecordSize;
  for (auto& [size, type] : lines) {
    page.records.push_back({std::move(type), ByteRange{offset, size}});
    offset += size;
  }
  if (!RecordsRead(b, page)) return std::nullopt;
  return page;
}

// A header block whose sub-index text starts at `text` (the settings size "556" CR LF).
std::optional<SalvagedHeader> HeaderEndingAt(Bytes b, size_t text) {
  size_t at = text;
  std::array<int64_t, kHeaderItemCount> sizes{};
  for (int i = 0; i < kHeaderItemCount; ++i) {
    const auto line = LineAt(b, at, [](char c) { return IsDigit(c); });
    const auto size = line ? Size(*line) : std::nullopt;
    if (!size) return std::nullopt;
    sizes[static_cast<size_t>(i)] = *size;
    at += line->size() + 2;
  }
  // Writers end the text with one more, empty line.
  if (!LengthFollows(b, text, at)) {
    if (at + 2 > b.size() || b[at] != '\r' || b[at + 1] != '\n') return std::nullopt;
    at += 2;
    if (!LengthFollows(b, text, at)) return std::nullopt;
  }
  const int64_t content = std::accumulate(sizes.begin(), sizes.end(), int64_t{0});
  if (content > static_cast<int64_t>(text)) return std::nullopt;
  SalvagedHeader header;
  const int64_t start = static_cast<int64_t>(text) - content;
  header.block = {start, static_cast<int64_t>(at) + 4 - start};
  int64_t offset = start;
  for (int i = 0; i < kHeaderItemCount; ++i) {
    header.items[static_cast<size_t>(i)] = {offset, sizes[static_cast<size_t>(i)]};
    offset += sizes[static_cast<size_t>(i)];
  }
  for (int i = kItemCoverPicture; i < kHeaderItemCount; ++i) {
    const ByteRange& item = header.items[static_cast<size_t>(i)];
    if (item.size > 0 && DetectMedia(b.subspan(static_cast<size_t>(item.offset),
                                               static_cast<size_t>(item.size))) != MediaKind::Jpeg)
      return std::nullopt;
  }
  header.settings = ParseSettings(b.subspan(static_cast<size_t>(start)).first<kSettingsSize>());
  return header;
}

// Every start of `pattern` in the bytes.
template <class Found>
void ForEachMatch(Bytes b, std::string_view pattern, Found found) {
  size_t at = 0;
  while (at + pattern.size() <= b.size()) {
    const void* hit = memmem(b.data() + at, b.size() - at, pattern.data(), pattern.size());
    if (hit == nullptr) return;
    at = static_cast<size_t>(static_cast<const uint8_t*>(hit) - b.data());
    found(at);
    ++at;
  }
}

bool Overlaps(const ByteRange& range, const std::vector<ByteRange>& taken) {
  return std::any_of(taken.begin(), taken.end(), [&](const ByteRange& t) {
    return range.offset < t.offset + t.size && t.offset < range.offset + range.size;
  });
}

bool MayStartMedia(uint8_t byte) {
  return byte == 0xFF || byte == 'R' || byte == 'I' || byte == 'F' || byte == 'C' || byte == 'Z' ||
         byte == 0x89;
}

// Media found by their signatures between the blocks already recognised (`taken`, sorted).
std::vector<SalvagedMedia> ScanMedia(Bytes b, const std::vector<ByteRange>& taken) {
  std::vector<SalvagedMedia> media;
  size_t next = 0;  // the first block not yet passed
  size_t at = 0;
  while (at < b.size()) {
    while (next < taken.size() && static_cast<int64_t>(at) >= taken[next].offset + taken[next].size) ++next;
    if (next < taken.size() && static_cast<int64_t>(at) >= taken[next].offset) {
      at = static_cast<size_t>(taken[next].offset + taken[next].size);
      continue;
    }
    const size_t limit = next < taken.size() ? static_cast<size_t>(taken[next].offset) : b.size();
    if (!MayStartMedia(b[at])) {
      ++at;
      continue;
    }
    const Bytes rest = b.subspan(at, limit - at);
    const MediaKind kind = DetectMedia(rest);
    const MediaExtent extent = kind == MediaKind::Unknown ? MediaExtent{} : MeasureMedia(rest, kind);
    if (extent.length == 0) {
      ++at;
      continue;
    }
    media.push_back(
        {kind, ByteRange{static_cast<int64_t>(at), static_cast<int64_t>(extent.length)}, extent.complete});
    // A file whose end was not found may hide others after its good part: look on inside it.
    at += extent.complete ? extent.length : 1;
  }
  return media;
}

}  // namespace

SalvageFindings SalvageAlbum(Bytes bytes) {
  SalvageFindings findings;
  std::vector<ByteRange> taken;
  ForEachMatch(bytes, "556\r\n", [&](size_t at) {
    if (findings.header) return;
    if (auto header = HeaderEndingAt(bytes, at)) {
      findings.header = *header;
      taken.push_back(header->block);
    }
  });
  ForEachMatch(bytes, "12\r\n", [&](size_t at) {
    auto page = PageEndingAt(bytes, at);
    if (!page || Overlaps(page->block, taken)) return;
    taken.push_back(page->block);
    findings.pages.push_back(std::move(*page));
  });
  std::sort(taken.begin(), taken.end(),
            [](const ByteRange& a, const ByteRange& b) { return a.offset < b.offset; });
  std::sort(findings.pages.begin(), findings.pages.end(),
            [](const SalvagedPage& a, const SalvagedPage& b) { return a.block.offset < b.block.offset; });
  findings.media = ScanMedia(bytes, taken);
  return findings;
}

}  // namespace album
