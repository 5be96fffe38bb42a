// The name a saved picture takes from the album: never a path, never hidden, never odd bytes.
#include <gtest/gtest.h>

#include "album/Limits.h"
#include "photoview/SavedFileName.h"

namespace phototest {
namespace {

// Both kinds of slash end a folder part, and spaces around the name are dropped. A name with
// another ending or none gets .jpg added, so "scan.bmp" becomes "scan.bmp.jpg". The NUL case
// passes its length, 8, because a plain literal would end at the NUL.
TEST(SavedFileName, KeepsTheLastPartOfASafeNameAndRefusesTheRest) {
  struct Case {
    std::string stored;
    std::optional<std::string> saved;
  };
  // Four bytes are left for ".jpg", so this stem makes a name of exactly the limit, and one more
  // letter is refused.
  const std::string longStem(album::kMaxSavedFileNameBytes - 4, 'a');
  const std::vector<Case> cases = {
      {"photo.jpg", "photo.jpg"},
      {"Photo.JPEG", "Photo.JPEG"},
      {"C:\\Users\\me\\海边.jpg", "海边.jpg"},
      {"/etc/cron.d/job", "job.jpg"},
      {"  spaced name.jpg  ", "spaced name.jpg"},
      {"scan.bmp", "scan.bmp.jpg"},
      {".jpg", std::nullopt},
      {"", std::nullopt},
      {"folder/", std::nullopt},
      {"..", std::nullopt},
      {"a/..", std::nullopt},
      {".", std::nullopt},
      {".hidden.jpg", std::nullopt},
      {"line\nbreak.jpg", std::nullopt},
      {std::string("nul\0.jpg", 8), std::nullopt},
      {"bell\x07.jpg", std::nullopt},
      {"del\x7f.jpg", std::nullopt},
      {longStem + ".jpg", longStem + ".jpg"},
      {longStem + "a.jpg", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(photoview::SavedFileName(c.stored), c.saved) << c.stored;
}

}  // namespace
}  // namespace phototest
