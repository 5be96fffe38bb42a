#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "gfx/Rect.h"
#include "transitions/Clock.h"
#include "transitions/Effect.h"

namespace transitions {

enum TBackgroundMode : uint8_t { bmNone, bmTiled, bmStretched, bmCentered };

class TImageShow;

using TNotifyEvent = std::function<void(TImageShow& sender)>;
// 'picture' is the new picture of the run; 'screen' is the bitmap being drawn (the frame, or the
// old picture for OnStart).
using TCustomDrawEvent =
    std::function<void(TImageShow& sender, const gfx::Bitmap& picture, gfx::Bitmap& screen)>;

// What the control needs from the window it sits on. Areas are in the control's client
// coordinates. Unset hooks do nothing.
struct ShowHooks {
  // Paint this area now, before returning: every frame of a run reaches the screen this way,
  // because a run handles no other input until it ends.
  std::function<void(const gfx::Rect& area)> repaintNow;
  // Paint this area at the next ordinary paint.
  std::function<void(const gfx::Rect& area)> invalidate;
  // The control changed its own size (AutoSize).
  std::function<void(int width, int height)> resized;
};

// A picture control that changes its frame from the old picture to a new one over a series of
// frames, each drawn by the effect procedure of the selected style, and paints a background and
// an optional border around it.
//
// A run: Execute prepares the old and new pictures, then (unless Manual) advances Progress by
// Step every Delay milliseconds until it reaches the end. Every progress change composes one
// frame into DisplayBitmap and shows it at once through ShowHooks::repaintNow. In Manual mode
// Execute only prepares and the owner moves Progress; Stop ends a run early.
//
// The platform is injected: the tick counter and the wait between frames (SetClock) and the
// repaint hooks (SetHooks). The toolkit layer paints with Paint or PaintControl.
class TImageShow {
 public:
  static constexpr int kDefaultStyle = 51;
  static constexpr int kDefaultStep = 4;
  static constexpr int kDefaultDelay = 40;
  static constexpr gfx::ColorValue kDefaultFrameColor = gfx::kColorActiveBorder;
  static constexpr int kInitialSize = 100;
  // The largest side a control takes: a size asked beyond it (an album's object far larger than
  // any screen) is held here, since every frame of the control is a bitmap of its size.
  static constexpr int kMaxSide = 8192;

  TImageShow();
  virtual ~TImageShow();
  TImageShow(const TImageShow&) = delete;
  TImageShow& operator=(const TImageShow&) = delete;

  void SetClock(Clock& clock) { clock_ = &clock; }
  void SetHooks(ShowHooks hooks) { hooks_ = std::move(hooks); }

  // --- Size of the control (its client area).
  int Width() const { return width_; }
  int Height() const { return height_; }
  gfx::Rect ClientRect() const { return gfx::Rect{0, 0, width_, height_}; }
  // Brought into 0 .. kMaxSide on each side; the resized hook hears the size taken.
  void SetSize(int width, int height);

  // --- Published properties.
  // The picture's pixels; they may be fewer than the picture has (see SetPicturePixels).
  const gfx::Bitmap& Picture() const { return picture_; }
  // A new picture of the bitmap's size.
  void SetPicture(const gfx::Bitmap& picture);
  // A new picture of width x height whose pixels come later, through SetPicturePixels: its size
  // alone places it (AutoSize, centring, fitting), so the pixels can be made for the size at
  // which the picture will be drawn. Until they come there is nothing to run.
  void SetPictureSize(int width, int height);
  // The pixels of the picture set by SetPictureSize, at any resolution: they are stretched over
  // the picture's own size wherever it is drawn, and the layout stays as it is.
  void SetPicturePixels(gfx::Bitmap pixels);
  int PictureWidth() const { return pictureWidth_; }
  int PictureHeight() const { return pictureHeight_; }
  const gfx::Bitmap& BgPicture() const { return bgPicture_; }
  void SetBgPicture(const gfx::Bitmap& picture);
  TBackgroundMode BgMode() const { return bgMode_; }
  void SetBgMode(TBackgroundMode mode);
  gfx::ColorValue FrameColor() const { return frameColor_; }
  void SetFrameColor(gfx::ColorValue color);
  int FrameWidth() const { return frameWidth_; }
  void SetFrameWidth(int width);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool value);
  bool OverDraw() const { return overDraw_; }
  void SetOverDraw(bool value) { overDraw_ = value; }
  bool Manual() const { return manual_; }
  void SetManual(bool value);
  int Style() const { return style_; }
  void SetStyle(int style);
  std::string_view StyleName() const;
  void SetStyleName(std::string_view name);
  int Step() const { return step_; }
  void SetStep(int step);
  int Delay() const { return delay_; }
  void SetDelay(int delay);
  bool Reverse() const { return reverse_; }
  void SetReverse(bool value) { reverse_ = value; }
  bool ExactTiming() const { return exactTiming_; }
  void SetExactTiming(bool value) { exactTiming_ = value; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  // The colour painted where there is neither picture nor background picture.
  gfx::ColorValue Color() const { return color_; }
  void SetColor(gfx::ColorValue color);

  // --- Run state.
  int Progress() const { return progress_; }
  void SetProgress(int progress);
  bool Busy() const { return busy_; }
  const gfx::Bitmap& DisplayBitmap() const { return display_; }
  gfx::Rect PictureRect() const { return pictureRect_; }
  // Where a picture of width x height would be drawn in the control as it now is.
  gfx::Rect PictureRectFor(int width, int height) const;
  gfx::Rect SourceRect() const { return sourceRect_; }

  void Execute();
  void Stop();
  void Clear();
  // Takes the memory a run of a width x height picture needs (the picture, the frame, the old and
  // new pictures, the background drawn as the old picture) now, and keeps the old and new pictures' memory
  // from one run to the next, so that no run, the first included, waits for fresh memory. For a control that
  // runs often at one size (the page turn); the picture and the frame on show do not change.
  void ReserveRun(int width, int height);

  // --- Painting (toolkit-free: into a bitmap of the client size).
  // A paint request for 'area': the fast path of every frame when the area lies inside
  // PictureRect, otherwise PaintControl. A nested request is ignored.
  void Paint(gfx::Bitmap& canvas, const gfx::Rect& area);
  // The whole control: the frame stretched into PictureRect, the border, the background around.
  void PaintControl(gfx::Bitmap& canvas);
  // The background over 'rect' (logical coordinates); logical (x, y) lands on canvas pixel
  // (x + origin.x, y + origin.y).
  void PaintBackground(gfx::Bitmap& canvas, const gfx::Rect& rect, gfx::Point origin = {});
  // The size AutoSize gives the control; false when there is no picture.
  bool CanAutoSize(int& width, int& height) const;

  // --- Events; each is called only when set.
  TNotifyEvent OnChange;
  TNotifyEvent OnProgress;
  TNotifyEvent OnComplete;
  TCustomDrawEvent OnCustomDraw;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TCustomDrawEvent OnBeforeNewFrame;
  TCustomDrawEvent OnAfterNewFrame;
  TCustomDrawEvent OnStart;
  TNotifyEvent OnStop;

  // The toolkit layer calls these after its own mouse enter and leave handling.
  void MouseEntered();
  void MouseLeft();

 protected:
  // The effect procedure of a style (never called with 0). Tests substitute their own.
  virtual EffectProc ProcedureOf(int style) const;

 private:
  void Prepare();
  // A spare kept by ReserveRun when no frame still holds it, otherwise a new bitmap.
  std::shared_ptr<gfx::Bitmap> WorkBitmap(std::shared_ptr<gfx::Bitmap>& spare) const;
  void Animate();
  // One progress step; returns whether the run goes on and how long the step took.
  std::pair<bool, int32_t> Advance(int step);
  int NextStep(int step, int32_t elapsed) const;
  void ComposeFrame();
  void Finish();
  void AbortRun();
  void RunGuarded(const std::function<void()>& work);
  bool ManualRunOpen() const;
  bool RunEnded() const { return stopping_ || !busy_; }
  void Notify(const TNotifyEvent& event);

  void UpdatePictureRect();
  // Center, Stretch and Proportional: each moves the picture within the control.
  void SetLayoutFlag(bool& flag, bool value);
  void RenderBackgroundAsOld();
  void ResizeToPicture();
  void PictureChanged();
  void BgPictureChanged();
  void RepaintAll();
  void ShowNow(const gfx::Rect& area);
  void Invalidate(const gfx::Rect& area);
  void PaintTiles(gfx::Bitmap& canvas, const gfx::Rect& rect, gfx::Point origin) const;
  void PaintBorder(gfx::Bitmap& canvas) const;

  Clock* clock_ = &SteadyClock::Instance();
  ShowHooks hooks_;

  int width_ = kInitialSize;
  int height_ = kInitialSize;

  gfx::Bitmap picture_;
  int pictureWidth_ = 0;  // the picture's own size, which picture_ may hold at fewer pixels
  int pictureHeight_ = 0;
  gfx::Bitmap bgPicture_;
  TBackgroundMode bgMode_ = bmTiled;
  gfx::ColorValue frameColor_ = kDefaultFrameColor;
  int frameWidth_ = 0;
  bool center_ = false;
  bool stretch_ = false;
  bool proportional_ = false;
  bool overDraw_ = true;
  bool manual_ = false;
  int style_ = kDefaultStyle;
  int step_ = kDefaultStep;
  int delay_ = kDefaultDelay;
  int progress_ = 0;
  bool reverse_ = false;
  bool busy_ = false;
  bool exactTiming_ = true;
  bool autoSize_ = false;
  gfx::ColorValue color_ = gfx::kColorWindow;

  gfx::Bitmap display_;
  gfx::Rect pictureRect_;
  gfx::Rect sourceRect_;
  int shownWidth_ = 0;  // the own size of the picture whose run the frame shows
  int shownHeight_ = 0;
  bool stopping_ = false;
  bool painting_ = false;
  bool preparing_ = false;
  bool destroying_ = false;
  bool backgroundAsOld_ = false;
  // Shared so that a frame being composed keeps its pictures when an event handler stops the run.
  std::shared_ptr<gfx::Bitmap> oldBitmap_;
  std::shared_ptr<gfx::Bitmap> newBitmap_;
  // With ReserveRun: the old and new pictures' memory between runs.
  bool keepWork_ = false;
  std::shared_ptr<gfx::Bitmap> spareOld_;
  std::shared_ptr<gfx::Bitmap> spareNew_;
  gfx::Bitmap backgroundPiece_;  // with ReserveRun: the background drawn as the old picture
};

}  // namespace transitions
