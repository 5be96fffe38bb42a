#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "cli/OutputFolder.h"

namespace cli {

// Writes files into an output folder on a thread of its own, so that a command reads the next
// bytes while the last ones are being written: taking an album apart is mostly copying, and the
// two halves of each copy then run on two cores. At most `maxBytesWaiting` wait to be written.
class BackgroundWriter {
 public:
  explicit BackgroundWriter(const OutputFolder& folder, size_t maxBytesWaiting = size_t{64} << 20);
  // Waits for the files handed over; an error met then is dropped (Finish reports it).
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands over one file: `bytes` lie in memory that `owner` keeps until the file is written.
  // Waits while too much is waiting. Raises the error of an earlier file that could not be written.
  void Write(std::string name, std::shared_ptr<const void> owner, std::span<const uint8_t> bytes);
  // Returns once every file handed over is written; raises the first error met.
  void Finish();

 private:
  struct File {
    std::string name;
    std::shared_ptr<const void> owner;
    std::span<const uint8_t> bytes;
  };

  void Run();
  void RaiseError();  // with the mutex held

  const OutputFolder& folder_;
  const size_t maxBytesWaiting_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<File> waiting_;
  size_t bytesWaiting_ = 0;
  bool writing_ = false;
  bool closing_ = false;
  std::exception_ptr error_;
  std::thread worker_;
};

}  // namespace cli
