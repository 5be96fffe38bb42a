/*
 * Writes output files so that a name appears with its full contents or keeps what it had. The work
 * goes into a temporary file in the same folder, which is then renamed over the target.
 * OutputFolder::Write does this in one call for plain names within a folder, while PendingFile
 * splits it into construction, writing through TempPath() and Commit(), for callers that fill the
 * file themselves. WriteWholeFile is the short form built on PendingFile, and it shares the
 * WriteAll loop with OutputFolder.
 */
#include "cli/OutputFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>
#include <system_error>

namespace cli {
namespace {

namespace fs = std::filesystem;

// The generator is seeded once per process, and the process id separates concurrent runs. A clash
// is still possible, but the exclusive open in the callers then fails instead of overwriting a
// file.
std::string RandomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  return std::to_string(getpid()) + "-" + std::to_string(generator() % 1000000000);
}

// write may accept only part of the bytes, so the loop continues from what was done. The
// descriptor stays the caller's to close, and the path serves only the error message.
void WriteAll(int fd, std::span<const uint8_t> bytes, const fs::path& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    // A signal that interrupts the call before anything is written is no failure, so the call is
    // repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    done += static_cast<size_t>(n);
  }
}

}  // namespace

// Without '/' a name cannot lead out of the folder, and the ban on a leading '.' rules out "." and
// ".." as well as the temporary names.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name[0] == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// Whether a folder exists afterwards decides the outcome; the error from creating it only supplies
// the reason in the message.
OutputFolder::OutputFolder(fs::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (!fs::is_directory(folder_))
    throw std::runtime_error("cannot make the folder " + folder_.string() +
                             (error ? ": " + error.message() : ": a file of that name is in the way"));
}

void OutputFolder::Write(std::string_view name, std::span<const uint8_t> bytes) const {
  if (!IsPlainFileName(name)) throw std::logic_error("not a plain file name: " + std::string(name));
  const fs::path target = folder_ / std::string(name);
  const fs::path temp = folder_ / (".ebk-" + RandomSuffix() + ".part");
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write in " + folder_.string() + ": " + std::strerror(errno));
  try {
    WriteAll(fd, bytes, target);
  } catch (...) {
    close(fd);
    unlink(temp.c_str());
    throw;
  }
  if (close(fd) != 0) {
    // The reason is copied before unlink, which may overwrite errno. Closing is checked because
    // some file systems report a failed write only then.
    const std::string reason = std::strerror(errno);
    unlink(temp.c_str());
    throw std::runtime_error("cannot write " + target.string() + ": " + reason);
  }
  // rename replaces whatever had the name, a symbolic link included, without following it.
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    unlink(temp.c_str());
    throw std::runtime_error("cannot write " + target.string() + ": " + reason);
  }
}

void OutputFolder::WriteText(std::string_view name, std::string_view text) const {
  Write(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

PendingFile::PendingFile(fs::path target) : target_(std::move(target)) {
  // A bare file name has no parent path, so the current folder is used. For "out.ebk" the
  // temporary name takes the form ".out.ebk.<pid>-<number>.part".
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  std::string name = target_.filename().string();
  name.insert(name.begin(), '.');  // a hidden name while the file is incomplete
  name += '.';
  name += RandomSuffix();
  name += ".part";
  temp_ = folder / name;
  // The temporary file is made here, so that a folder that is missing or closed to us is told as
  // the output file's fault, not the temporary name's.
  const int fd = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + target_.string() + ": " + std::strerror(errno));
  close(fd);
}

// Uses the form of remove that does not throw, since the destructor may run while another
// exception is in flight.
PendingFile::~PendingFile() {
  if (!committed_) {
    std::error_code ignored;
    fs::remove(temp_, ignored);
  }
}

void WriteWholeFile(const fs::path& target, std::span<const uint8_t> bytes) {
  PendingFile file(target);
  // There is no O_CREAT because the PendingFile has already made the file. On failure below only
  // the descriptor needs closing; the destructor of file removes the temporary.
  const int fd = open(file.TempPath().c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot write " + target.string() + ": " + std::strerror(errno));
  try {
    WriteAll(fd, bytes, target);
  } catch (...) {
    close(fd);
    throw;
  }
  if (close(fd) != 0)
    throw std::runtime_error("cannot write " + target.string() + ": " + std::strerror(errno));
  file.Commit();
}

// Permissions are set before the rename, so the target never appears with the wrong ones; none
// keeps those from creation. If either step fails, committed_ stays false and the destructor
// cleans up. The caller must have finished writing by now.
void PendingFile::Commit(fs::perms permissions) {
  if (permissions != fs::perms::none) fs::permissions(temp_, permissions);
  std::error_code error;
  fs::rename(temp_, target_, error);
  if (error) throw std::runtime_error("cannot write " + target_.string() + ": " + error.message());
  committed_ = true;
}

}  // namespace cli
