#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace cli {

// The folder a command writes its files into (`ebk extract`, `ebk salvage`). Every file name is
// made by the command, never taken from album data, and must be one plain name: letters,
// digits, '-', '_' and '.', not starting with '.'. A file is written under a fresh temporary
// name (created exclusively, never through a symbolic link) and then renamed into place, so
// nothing outside the folder is ever written, whatever the folder already holds.
class OutputFolder {
 public:
  // Creates the folder (and its parents) when missing; raises std::runtime_error when the path
  // is something else than a folder.
  explicit OutputFolder(std::filesystem::path folder);

  void Write(std::string_view name, std::span<const uint8_t> bytes) const;
  void WriteText(std::string_view name, std::string_view text) const;
  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// Writes `bytes` as the whole of `target`, through a PendingFile: the file is replaced only when
// complete. Raises std::runtime_error naming the target and the system's reason.
void WriteWholeFile(const std::filesystem::path& target, std::span<const uint8_t> bytes);

// True for a name OutputFolder accepts.
bool IsPlainFileName(std::string_view name);

// A file that replaces `target` only when complete: the work is written to a temporary file
// beside it, which Commit() renames over the target; without Commit() the temporary file is
// removed, so a failed command leaves no half-written file behind.
class PendingFile {
 public:
  // Makes the empty temporary file; raises std::runtime_error naming the target and the system's
  // reason when it cannot be made there.
  explicit PendingFile(std::filesystem::path target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const std::filesystem::path& TempPath() const { return temp_; }
  void Commit(std::filesystem::perms permissions = std::filesystem::perms::none);

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  bool committed_ = false;
};

}  // namespace cli
