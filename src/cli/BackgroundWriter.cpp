/*
 * Passes files through a queue to one worker thread, with a mutex guarding the queue and one
 * condition variable waking both sides. Write blocks while too many bytes are held, and Run takes
 * files in order and writes them unlocked. The first failure is kept and raised again by later
 * calls to Write or Finish.
 */
#include "cli/BackgroundWriter.h"

namespace cli {

BackgroundWriter::BackgroundWriter(const OutputFolder& folder, size_t maxBytesWaiting)
    : folder_(folder), maxBytesWaiting_(maxBytesWaiting), worker_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void BackgroundWriter::RaiseError() {
  if (error_) std::rethrow_exception(error_);
}

void BackgroundWriter::Write(std::string name, std::shared_ptr<const void> owner,
                             std::span<const uint8_t> bytes) {
  std::unique_lock lock(mutex_);
  // A file larger than the limit goes alone.
  changed_.wait(
      lock, [&] { return error_ || waiting_.empty() || bytesWaiting_ + bytes.size() <= maxBytesWaiting_; });
  RaiseError();
  bytesWaiting_ += bytes.size();
  waiting_.push_back(File{std::move(name), std::move(owner), bytes});
  lock.unlock();
  changed_.notify_all();
}

void BackgroundWriter::Finish() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last file leaves it before it is written.
  changed_.wait(lock, [&] { return error_ || (waiting_.empty() && !writing_); });
  RaiseError();
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return closing_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // closing, and all is written
    File file = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    lock.unlock();
    std::exception_ptr error;
    try {
      // After a failure the remaining files are released unwritten, so the queue still drains and
      // the destructor's join returns.
      if (!error_) folder_.Write(file.name, file.bytes);
    } catch (...) {
      error = std::current_exception();
    }
    file.owner.reset();  // the memory goes back before the next file is taken
    lock.lock();
    writing_ = false;
    // Subtracted only after writing, so the file in hand counts too: with a limit of 64, 40 being
    // written and 20 queued, a file of 10 waits.
    bytesWaiting_ -= file.bytes.size();
    if (error && !error_) error_ = error;
    changed_.notify_all();
  }
}

}  // namespace cli
