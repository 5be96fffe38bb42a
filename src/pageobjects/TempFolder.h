#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace pageobjects {

// The folder every file the viewer writes goes to: $TMPDIR (or /tmp) + "EBook-<uid>/", made
// with mode 0700. A folder that is a symbolic link, not a directory, or owned by another user is
// refused with std::runtime_error; one of ours with wider permissions is narrowed to 0700.
std::filesystem::path TempFolder();

// Size in bytes of the file, or -1 when there is none.
int64_t FileSizeOf(const std::filesystem::path& file);

// Writes `bytes` as `folder` / `name`: first under a fresh temporary name in the same folder, then
// renamed over the target, so that a reader never sees half a file. `name` must be a plain file
// name (no separators, not "." or ".."). Raises std::runtime_error.
std::filesystem::path WriteFileInFolder(const std::filesystem::path& folder, const std::string& name,
                                        std::span<const uint8_t> bytes);

}  // namespace pageobjects
