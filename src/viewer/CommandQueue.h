#pragma once

#include <deque>
#include <functional>

namespace viewer {

// The commands that change the view run one at a time. A command asked for while another one runs
// (a key whose event is delivered while a page loads, a timer tick, a link) is not run inside it:
// it waits in line and runs when the running command has ended, in the order asked.
class CommandQueue {
 public:
  using Command = std::function<void()>;

  // Runs the command now when nothing runs, otherwise after the commands running and waiting.
  // Each command runs guarded: an error ends that command only and is reported, the next one runs.
  void Run(Command command);

  // Forgets the commands waiting; the one running goes on to its end.
  void DropWaiting() { waiting_.clear(); }

  bool Busy() const { return busy_; }

 private:
  bool busy_ = false;
  std::deque<Command> waiting_;
};

}  // namespace viewer
