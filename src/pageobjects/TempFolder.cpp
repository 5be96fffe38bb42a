/*
 * Gives the viewer a private folder per user and replaces files in it whole. TempFolder takes the
 * root from the environment, makes the folder and then checks what really lies at that path, again
 * on each call. WriteFileInFolder fills a temporary file beside the target and renames it into
 * place. Both raise std::runtime_error, while FileSizeOf answers -1.
 */
#include "pageobjects/TempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace pageobjects {

namespace {

std::runtime_error FolderError(const std::filesystem::path& folder, const std::string& why) {
  return std::runtime_error("temporary folder " + folder.string() + ": " + why);
}

std::filesystem::path TempRoot() {
  const char* tmpdir = std::getenv("TMPDIR");
  // An empty or relative TMPDIR is passed over, as its meaning would change with the current
  // directory.
  if (tmpdir != nullptr && *tmpdir == '/') return tmpdir;
  return "/tmp";
}

void CheckOwnFolder(const std::filesystem::path& folder) {
  struct stat info {};
  // lstat looks at the link itself; stat would follow it and the next test could not see it.
  if (lstat(folder.c_str(), &info) != 0) throw FolderError(folder, std::strerror(errno));
  if (S_ISLNK(info.st_mode)) throw FolderError(folder, "is a symbolic link; refused");
  if (!S_ISDIR(info.st_mode)) throw FolderError(folder, "is not a folder");
  if (info.st_uid != getuid()) throw FolderError(folder, "belongs to another user; refused");
  // A mode of 0755 leaves 055 under the mask and is narrowed; 0700 leaves 0 and needs no chmod.
  if ((info.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0)
    throw FolderError(folder, std::strerror(errno));
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

void WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted call wrote nothing, so the same range is tried again; a short write moves
    // `done` on instead.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error(std::strerror(errno));
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::filesystem::path TempFolder() {
  const std::filesystem::path root = TempRoot();
  std::error_code ignored;
  std::filesystem::create_directories(root, ignored);
  const std::filesystem::path folder = root / ("EBook-" + std::to_string(getuid()));
  // EEXIST is the normal case after the first run, but anything may lie there, hence the check
  // below.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw FolderError(folder, std::strerror(errno));
  CheckOwnFolder(folder);
  return folder;
}

int64_t FileSizeOf(const std::filesystem::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<int64_t>(info.st_size);
}

std::filesystem::path WriteFileInFolder(const std::filesystem::path& folder, const std::string& name,
                                        std::span<const uint8_t> bytes) {
  if (!IsPlainFileName(name)) throw std::runtime_error("refused file name '" + name + "'");
  const std::filesystem::path target = folder / name;
  // It stays in the target's folder because rename cannot cross file systems. mkstemp puts the
  // real name into `pattern`.
  std::string pattern = (folder / ("." + name + ".XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot write " + target.string() + ": " + std::strerror(errno));
  bool open = true;
  try {
    WriteAll(fd, bytes);
    // Cleared before close, so that a failing close is not followed by a second one in the
    // handler.
    open = false;
    if (close(fd) != 0) throw std::runtime_error(std::strerror(errno));
    if (rename(pattern.c_str(), target.c_str()) != 0) throw std::runtime_error(std::strerror(errno));
  } catch (const std::exception& e) {
    if (open) close(fd);
    unlink(pattern.c_str());
    throw std::runtime_error("cannot write " + target.string() + ": " + e.what());
  }
  return target;
}

}  // namespace pageobjects
