/*
 * Turns the file name stored in an album into a bare JPEG file name, or into nothing when it is
 * unfit. The name is cut and trimmed first, then checked, then given its suffix.
 */
#include "photoview/SavedFileName.h"

#include <algorithm>

#include "album/AsciiCase.h"
#include "album/Limits.h"

namespace photoview {

namespace {

bool IsControl(char c) {
  // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
  // characters without the cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool EndsInJpegSuffix(std::string_view name) {
  for (std::string_view suffix : {std::string_view(".jpg"), std::string_view(".jpeg")})
    if (name.size() > suffix.size() &&
        album::EqualsIgnoreCase(name.substr(name.size() - suffix.size()), suffix))
      return true;
  return false;
}

}  // namespace

std::optional<std::string> SavedFileName(std::string_view storedName) {
  const size_t lastSeparator = storedName.find_last_of("/\\");
  if (lastSeparator != std::string_view::npos) storedName.remove_prefix(lastSeparator + 1);
  // Trimming follows the cut, so "pics/ Sun.png " becomes "Sun.png" and is saved as "Sun.png.jpg".
  const std::string_view name = Trimmed(storedName);
  if (name.empty() || name.front() == '.') return std::nullopt;  // also "." and ".."
  if (std::any_of(name.begin(), name.end(), IsControl)) return std::nullopt;
  std::string saved(name);
  if (!EndsInJpegSuffix(saved)) saved += ".jpg";
  // Measured in bytes, with the added suffix counted.
  if (saved.size() > static_cast<size_t>(album::kMaxSavedFileNameBytes)) return std::nullopt;
  return saved;
}

}  // namespace photoview
