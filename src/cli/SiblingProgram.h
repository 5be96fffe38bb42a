#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// A program that comes with ebk (the drawing program, the viewer) and is found from ebk's own
// folder, both where the package installs them and where the build tree puts them, so that ebk
// works installed and straight from a build alike. Places are relative to ebk's folder.
struct SiblingProgram {
  std::string name;                                     // "ebk-draw"
  std::vector<std::filesystem::path> installedFolders;  // {"../libexec/ebk"}
  std::filesystem::path buildFolder;                    // "." when the build puts it beside ebk
};

// True for an executable file (not a folder) that this process may run.
bool IsProgramFile(const std::filesystem::path& path);

// The folder of the running program; "." when the system does not say.
std::filesystem::path RunningProgramFolder();

// Where `program` is looked for, in order: each installed folder, then the build tree's place.
std::vector<std::filesystem::path> SiblingPlaces(const SiblingProgram& program,
                                                 const std::filesystem::path& ownFolder);

// The first of the places that holds an executable file; nothing when none does.
std::optional<std::filesystem::path> FindSiblingProgram(const SiblingProgram& program,
                                                        const std::filesystem::path& ownFolder);

// The places as a message says where it looked: "/a/ebk-draw and /b/ebk-draw".
std::string PlacesLookedAt(const SiblingProgram& program, const std::filesystem::path& ownFolder);

}  // namespace cli
