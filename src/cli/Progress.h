#pragma once

#include <string>

namespace cli {

// Progress of a long operation on standard error: "label: done/total", rewritten in place.
// Shown only when standard error is a terminal, so that pipes and log files stay clean; the
// line is finished when the object goes away.
class Progress {
 public:
  Progress(std::string label, int total);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void Step(int done);

 private:
  std::string label_;
  int total_;
  bool shown_;
  bool started_ = false;
};

}  // namespace cli
