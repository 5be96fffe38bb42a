/*
 * Names a movie taken from an album and has its bytes written to a folder. The name joins the
 * letter F, a random number and an extension cut from the movie's path.
 */
#include "pageobjects/FlashMovie.h"

#include <algorithm>
#include <cctype>

#include "pageobjects/TempFolder.h"
#include "transitions/Random.h"

namespace pageobjects {

namespace {

constexpr int kRandomNumberLimit = 999999;  // draws 0 .. 999998
constexpr size_t kMaxExtensionLength = 8;

}  // namespace

std::string RandomNumberText() {
  return std::to_string(transitions::RandomInt(kRandomNumberLimit));
}

std::string SafeMovieExtension(const std::string& moviePath) {
  const size_t dot = moviePath.find_last_of('.');
  if (dot == std::string::npos) return ".swf";
  const std::string extension = moviePath.substr(dot);
  // For "a.b/movie" the last full stop is in the folder's name; the slash in ".b/movie" fails this
  // test, so ".swf" is used.
  const bool plain = extension.size() >= 2 && extension.size() <= kMaxExtensionLength + 1 &&
                     std::all_of(extension.begin() + 1, extension.end(),
                                 [](unsigned char c) { return std::isalnum(c) != 0 && c < 128; });
  return plain ? extension : ".swf";
}

std::filesystem::path WriteFlashMovie(const std::filesystem::path& folder, const std::string& extension,
                                      std::span<const uint8_t> movie) {
  std::string name = "F";
  name += RandomNumberText();
  // The argument may be a whole path, as the object factory passes; only its extension gets
  // through.
  name += SafeMovieExtension(extension);
  return WriteFileInFolder(folder, name, movie);
}

}  // namespace pageobjects
