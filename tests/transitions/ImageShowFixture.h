#pragma once

// Shared pieces of the TImageShow tests: a clock whose waits take no time, a control whose
// effect is a plain reveal from the left, and a recorder of events and repaint requests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Blit.h"
#include "transitions/Clock.h"
#include "transitions/ImageShow.h"

namespace transitions::testing {

constexpr gfx::Pixel kOldColor = 0xFF102030;
constexpr gfx::Pixel kNewColor = 0xFFA0B0C0;
constexpr gfx::Pixel kBackColor = 0xFF00FF00;

// Time moves only when a test says so or when the control waits: a wait jumps to its deadline.
class FakeClock final : public Clock {
 public:
  uint32_t Tick() override { return now_; }
  void WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) override {
    waits.push_back(TicksBetween(now_, deadline));
    if (interrupted && interrupted()) return;
    if (TicksBetween(now_, deadline) > 0) now_ = deadline;
  }
  void Advance(uint32_t ms) { now_ += ms; }

  std::vector<int32_t> waits;  // length of every wait asked for

 private:
  uint32_t now_ = 0xFFFFFF00u;  // close to the wrap, so every run crosses it
};

// Reveals the new picture from the left, px columns wide: a frame that tells its progress.
inline void RevealFromLeft(gfx::Bitmap& display, const gfx::Bitmap& image, int, int h, int px, int, int) {
  gfx::Copy(display, 0, 0, px, h, image, 0, 0);
}

class TestShow : public TImageShow {
 public:
  TestShow() { SetClock(clock); }
  FakeClock clock;

 protected:
  EffectProc ProcedureOf(int) const override { return &RevealFromLeft; }
};

// Records events, progress values and repaint requests in the order they come.
struct Recorder {
  std::vector<std::string> log;
  std::vector<int> progresses;
  std::vector<gfx::Rect> shown;
  std::vector<gfx::Rect> invalidated;

  void Attach(TImageShow& show) {
    auto note = [this](const char* name) { return [this, name](TImageShow&) { log.emplace_back(name); }; };
    auto noteDraw = [this](const char* name) {
      return [this, name](TImageShow&, const gfx::Bitmap&, gfx::Bitmap&) { log.emplace_back(name); };
    };
    show.OnStart = noteDraw("Start");
    show.OnBeforeNewFrame = noteDraw("Before");
    show.OnCustomDraw = noteDraw("Custom");
    show.OnAfterNewFrame = noteDraw("After");
    show.OnProgress = [this](TImageShow& sender) {
      log.emplace_back("Progress");
      progresses.push_back(sender.Progress());
    };
    show.OnComplete = note("Complete");
    show.OnStop = note("Stop");
    show.OnChange = note("Change");
    show.SetHooks(ShowHooks{
        .repaintNow =
            [this](const gfx::Rect& area) {
              log.emplace_back("Show");
              shown.push_back(area);
            },
        .invalidate = [this](const gfx::Rect& area) { invalidated.push_back(area); },
        .resized = nullptr,
    });
  }

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& entry : log) n += entry == name;
    return n;
  }
};

inline gfx::Bitmap Solid(int w, int h, gfx::Pixel color) {
  return gfx::Bitmap(w, h, color);
}

// Counts the columns of the frame that show the new colour (the reveal's px).
inline int RevealedColumns(const gfx::Bitmap& frame) {
  int x = 0;
  while (x < frame.Width() && frame.At(x, 0) == kNewColor) ++x;
  return x;
}

}  // namespace transitions::testing
