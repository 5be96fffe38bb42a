#include "viewer/CommandQueue.h"

#include "viewer/Messages.h"

namespace viewer {

void CommandQueue::Run(Command command) {
  waiting_.push_back(std::move(command));
  if (busy_) return;  // the running command's caller drains the line below
  busy_ = true;
  struct Idle {
    bool& busy;
    ~Idle() { busy = false; }
  } idle{busy_};
  while (!waiting_.empty()) {
    const Command next = std::move(waiting_.front());
    waiting_.pop_front();
    RunGuarded(next);
  }
}

}  // namespace viewer
