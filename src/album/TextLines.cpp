#include "album/TextLines.h"

#include <cstdint>

#include "album/AlbumError.h"

namespace album {

std::vector<std::string> SplitLines(std::span<const uint8_t> text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // characters seen since the last break
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = static_cast<char>(text[i]);
    if (c == '\0') break;
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      open = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    line += c;
    open = true;
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> SplitFields(std::string_view line) {
  // Blanks and control characters separate like commas, but several of them make one break; a
  // comma always ends a field, so two commas in a row give an empty field between them.
  std::vector<std::string> fields;
  size_t i = 0;
  auto isBlank = [](char c) { return c > 0 && c <= ' '; };
  auto skipBlanks = [&] {
    while (i < line.size() && isBlank(line[i])) ++i;
  };
  skipBlanks();
  while (i < line.size()) {
    std::string field;
    if (line[i] == '"') {
      ++i;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {  // a doubled quote stands for itself
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      // Characters after the closing quote up to the next separator belong to the field.
      while (i < line.size() && line[i] != ',' && !isBlank(line[i])) field += line[i++];
    } else {
      while (i < line.size() && line[i] != ',' && !isBlank(line[i])) field += line[i++];
    }
    fields.push_back(std::move(field));
    skipBlanks();
    if (i < line.size() && line[i] == ',') {
      ++i;
      skipBlanks();
      if (i == line.size()) fields.emplace_back();  // a trailing comma leaves an empty last field
    }
  }
  return fields;
}

int32_t ParseSize(std::string_view text, std::string_view where) {
  auto fail = [&] { throw AlbumError(std::string(where) + ": \"" + std::string(text) + "\" is not a size"); };
  if (text.empty()) fail();
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') fail();
    value = value * 10 + (c - '0');
    if (value > INT32_MAX) fail();
  }
  return static_cast<int32_t>(value);
}

int64_t SerialisedLength(const std::vector<std::string>& lines) {
  int64_t length = 0;
  for (const auto& line : lines) length += static_cast<int64_t>(line.size()) + 2;
  return length;
}

}  // namespace album
