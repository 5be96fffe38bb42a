#pragma once

#include <QAction>
#include <QLabel>
#include <string>
#include <vector>

#include "ViewerFixture.h"
#include "transitions/Clock.h"

namespace viewertest {

// A transition clock on which time moves only when the transition waits: each wait jumps to its
// deadline, so a turn shows all its frames and takes no real second.
class InstantClock final : public transitions::Clock {
 public:
  uint32_t Tick() override { return now_; }
  void WaitUntil(uint32_t deadline, const std::function<bool()>&) override {
    if (transitions::TicksBetween(now_, deadline) > 0) now_ = deadline;
  }

 private:
  uint32_t now_ = 0;
};

// A shown window whose turns run on the instant clock, with the page-turn sounds and the
// animated turns recorded.
class TurnTest : public ViewerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<viewer::TfrmMain> Open(const album::AlbumContent& content, const std::string& fileName,
                                         const viewer::DesktopMetrics& desktop = kWideDesktop);

  // The view on show, by the pages whose objects are on the page panels ("front", "3-4", "11",
  // "back"), followed by the visible page-number captions ("3-4 L3 R4").
  static std::string ViewOf(const viewer::TfrmMain& window);
  // What ViewOf gives for a view named like "3-4".
  static std::string Expected(const std::string& view);

  InstantClock clock_;
  std::vector<std::string> sounds_;  // the files the page-turn sound was started with
  std::vector<int> animations_;      // the style of every animated turn
  int turnsRunning_ = 0;
  int mostTurnsRunning_ = 0;
};

}  // namespace viewertest
