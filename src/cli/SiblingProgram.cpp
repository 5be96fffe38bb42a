/*
 * Builds the candidate paths of a companion program from ebk's own folder and picks the first that
 * can be run. The search and the message about it share SiblingPlaces, so they name the same
 * places.
 */
#include "cli/SiblingProgram.h"

#include <unistd.h>

#include <system_error>

namespace cli {

namespace fs = std::filesystem;

bool IsProgramFile(const fs::path& path) {
  std::error_code error;
  // With the error code a missing path gives false instead of throwing. The file test is needed
  // because X_OK also holds for folders that may be entered.
  return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

fs::path RunningProgramFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path(".") : self.parent_path();
}

std::vector<fs::path> SiblingPlaces(const SiblingProgram& program, const fs::path& ownFolder) {
  std::vector<fs::path> places;
  // Normalised as text only, without following links: /usr/bin with ../libexec/ebk gives
  // /usr/libexec/ebk.
  for (const fs::path& folder : program.installedFolders)
    places.push_back((ownFolder / folder / program.name).lexically_normal());
  places.push_back((ownFolder / program.buildFolder / program.name).lexically_normal());
  return places;
}

std::optional<fs::path> FindSiblingProgram(const SiblingProgram& program, const fs::path& ownFolder) {
  for (const fs::path& place : SiblingPlaces(program, ownFolder))
    if (IsProgramFile(place)) return place;
  return std::nullopt;
}

std::string PlacesLookedAt(const SiblingProgram& program, const fs::path& ownFolder) {
  const std::vector<fs::path> places = SiblingPlaces(program, ownFolder);
  std::string text;
  for (size_t i = 0; i < places.size(); ++i) {
    if (i > 0) text += i + 1 == places.size() ? " and " : ", ";
    text += places[i].string();
  }
  return text;
}

}  // namespace cli
