#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "gfx/Bitmap.h"

namespace pageobjects {
class TPageImage;
}

namespace viewer {

// The stage of the page-turn animation: a panel above the page area that shows a frozen picture of
// the pages on show while the new pages are loaded beneath it, then uncovers them with a
// transition of its picture control from the frozen pages to a picture of the new ones.
class TurnStage {
 public:
  // Reveal diagonal from bottom left (back) and from bottom right (forward).
  static constexpr int kBackStyle = 112;
  static constexpr int kForwardStyle = 113;

  // 'page' is the page area, 'stage' its sibling above it, 'image' the control filling the stage;
  // the pictures of the page area are drawn into 'snapshot', which the window keeps between turns.
  TurnStage(QWidget* page, QWidget* stage, pageobjects::TPageImage* image, gfx::Bitmap& snapshot);

  // Takes the memory of a turn over the page area as it is now, so that no turn, the first
  // included, waits for it. Called whenever the book is laid out.
  void Reserve();

  // Covers the page area with a picture of it, shown at once. A failure to make or show the
  // picture is swallowed: the turn then happens in sight.
  void Freeze();
  // Runs the transition from the frozen picture to a picture of the page area as it is now,
  // through the forward or back style, and returns when the last frame is on show. 'beforeRun'
  // runs just before the first frame (it starts the sound), also when nothing was frozen.
  void Reveal(bool back, const std::function<void()>& beforeRun);
  void Hide();

  // Hides the stage when it goes out of scope, whatever happened in between.
  class HideAtEnd {
   public:
    explicit HideAtEnd(TurnStage& stage) : stage_(stage) {}
    ~HideAtEnd() { stage_.Hide(); }
    HideAtEnd(const HideAtEnd&) = delete;
    HideAtEnd& operator=(const HideAtEnd&) = delete;

   private:
    TurnStage& stage_;
  };

 private:
  // The page area with everything visible on it, in the size of the turn picture.
  const gfx::Bitmap& Snapshot();

  QPointer<QWidget> page_;
  QPointer<QWidget> stage_;
  pageobjects::TPageImage* image_;
  gfx::Bitmap& snapshot_;
};

// The page-turn sound: started asynchronously unless muted or the file is absent; a sound still
// playing from an earlier turn is cut off. Tests replace the player with a recorder; an empty
// player restores the real one.
using TurnSoundPlayer = std::function<void(const std::string& path)>;
void SetTurnSoundPlayer(TurnSoundPlayer player);
void StartTurnSound(const std::filesystem::path& file, bool muted);

}  // namespace viewer
