/*
 * Drives a picture change from start to end and keeps the control's settings. Execute prepares
 * private copies of the old and new pictures, Animate moves the progress and waits between frames,
 * and each change passes through SetProgress, which composes a frame into display_ and shows it at
 * once. Finish releases the pictures and raises the closing events. Event handlers run in the
 * middle of this and may stop the run or change its mode, so busy_, stopping_ and manual_ are read
 * again after the calls that can reach them.
 */
#include "transitions/ImageShow.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "gfx/Arith.h"
#include "transitions/StyleTable.h"

namespace transitions {

namespace {

// A step of 0 would leave the progress where it is, and Animate would loop without end.
constexpr int kMinStep = 1;
constexpr int kMaxStep = 100;
constexpr int kMaxDelay = 0xFFFF;
// A frame slower than this counts as this slow: the step is capped at 100 anyway, and the cap
// keeps the step arithmetic far from overflow after a stalled clock.
constexpr int32_t kMaxCountedElapsed = 100 * kMaxDelay;

// The resize comes first so that dst has room for every pixel of src; an empty src leaves dst
// empty.
void CopyWhole(gfx::Bitmap& dst, const gfx::Bitmap& src) {
  dst.Resize(src.Width(), src.Height());
  std::copy(src.Data(), src.Data() + src.Width() * static_cast<size_t>(src.Height()), dst.Data());
}

}  // namespace

TImageShow::TImageShow() = default;

// destroying_ is set before Stop so that Finish releases the pictures but raises no event on an
// object being destroyed.
TImageShow::~TImageShow() {
  destroying_ = true;
  Stop();
}

void TImageShow::SetSize(int width, int height) {
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  // Compared after clamping, so a resized hook that calls back with the size it was given ends
  // here instead of recursing.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  UpdatePictureRect();
  if (!display_.IsEmpty()) RepaintAll();
  if (hooks_.resized) hooks_.resized(width_, height_);
}

// --- Properties

void TImageShow::SetPicture(const gfx::Bitmap& picture) {
  picture_ = picture;
  pictureWidth_ = picture.Width();
  pictureHeight_ = picture.Height();
  PictureChanged();
}

void TImageShow::SetPictureSize(int width, int height) {
  picture_ = gfx::Bitmap();
  pictureWidth_ = std::max(width, 0);
  pictureHeight_ = std::max(height, 0);
  PictureChanged();
}

// Raises no OnChange and asks for no repaint; the next Execute picks the pixels up.
void TImageShow::SetPicturePixels(gfx::Bitmap pixels) {
  picture_ = std::move(pixels);
}

void TImageShow::SetBgPicture(const gfx::Bitmap& picture) {
  bgPicture_ = picture;
  BgPictureChanged();
}

void TImageShow::SetBgMode(TBackgroundMode mode) {
  if (mode == bgMode_) return;
  bgMode_ = mode;
  // Without a background picture every mode paints the plain colour, so nothing on screen depends
  // on the change.
  if (bgPicture_.IsEmpty()) return;
  if (backgroundAsOld_ && oldBitmap_) RenderBackgroundAsOld();
  RepaintAll();
}

void TImageShow::SetFrameColor(gfx::ColorValue color) {
  if (color == frameColor_) return;
  frameColor_ = color;
  if (frameWidth_ != 0 && !display_.IsEmpty()) RepaintAll();
}

void TImageShow::SetFrameWidth(int width) {
  width = std::max(width, 0);
  if (width == frameWidth_) return;
  frameWidth_ = width;
  // The automatic size includes the border, so it is taken after frameWidth_ has changed. The
  // layout below is still needed, because SetSize returns early when the size stays the same.
  if (autoSize_) ResizeToPicture();
  if (!display_.IsEmpty()) {
    UpdatePictureRect();
    RepaintAll();
  }
}

void TImageShow::SetCenter(bool value) {
  SetLayoutFlag(center_, value);
}

void TImageShow::SetStretch(bool value) {
  SetLayoutFlag(stretch_, value);
}

void TImageShow::SetProportional(bool value) {
  SetLayoutFlag(proportional_, value);
}

void TImageShow::SetLayoutFlag(bool& flag, bool value) {
  if (value == flag) return;
  flag = value;
  UpdatePictureRect();
  if (!display_.IsEmpty()) RepaintAll();
}

// Between runs the progress goes back to the start. Switching to manual during a run only sets the
// flag, which Animate notices and leaves the run open.
void TImageShow::SetManual(bool value) {
  if (value == manual_) return;
  manual_ = value;
  if (!busy_) {
    progress_ = reverse_ ? 100 : 0;
  } else if (!value) {
    // Carries the open run on from its current progress inside this call, so the setter returns
    // only when the run has ended or is manual again.
    RunGuarded([this] { Animate(); });
  }
}

void TImageShow::SetStyle(int style) {
  // Numbers out of range are ignored, not clamped; 0 is accepted and selects drawing by
  // OnCustomDraw.
  if (style < 0 || style > kStyleCount || style == style_) return;
  style_ = style;
  if (ManualRunOpen()) {
    ComposeFrame();
    Invalidate(pictureRect_);
  }
}

std::string_view TImageShow::StyleName() const {
  return transitions::StyleName(style_);
}

void TImageShow::SetStyleName(std::string_view name) {
  if (const auto style = StyleByName(name)) SetStyle(*style);
}

void TImageShow::SetStep(int step) {
  step_ = std::clamp(step, kMinStep, kMaxStep);
}

void TImageShow::SetDelay(int delay) {
  delay_ = std::clamp(delay, 0, kMaxDelay);
}

void TImageShow::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  if (autoSize_) ResizeToPicture();
}

void TImageShow::SetColor(gfx::ColorValue color) {
  if (color == color_) return;
  color_ = color;
  RepaintAll();
}

bool TImageShow::CanAutoSize(int& width, int& height) const {
  // On failure width and height keep the caller's values. Otherwise a 640 x 480 picture with a
  // border of 10 gives 660 x 500.
  if (pictureWidth_ <= 0 || pictureHeight_ <= 0) return false;
  width = pictureWidth_ + 2 * frameWidth_;
  height = pictureHeight_ + 2 * frameWidth_;
  return true;
}

void TImageShow::ResizeToPicture() {
  int width = width_;
  int height = height_;
  if (CanAutoSize(width, height)) SetSize(width, height);
}

void TImageShow::PictureChanged() {
  if (destroying_) return;
  // Resized before OnChange, so the handler sees the new size. The new picture itself is not
  // painted here: the screen shows display_, which a run fills.
  if (autoSize_) ResizeToPicture();
  Notify(OnChange);
}

void TImageShow::BgPictureChanged() {
  if (bgMode_ == bmNone) return;
  if (backgroundAsOld_ && oldBitmap_) RenderBackgroundAsOld();
  RepaintAll();
}

// --- Progress and the run

void TImageShow::SetProgress(int progress) {
  progress = std::clamp(progress, 0, 100);
  if (!busy_ || progress == progress_) return;
  // Stored before composing, because ComposeFrame reads the member; OnProgress comes last, when
  // the frame has been shown.
  progress_ = progress;
  ComposeFrame();
  ShowNow(pictureRect_);
  Notify(OnProgress);
}

void TImageShow::Execute() {
  if (picture_.IsEmpty() || busy_) return;
  // Set before Prepare so that an Execute from one of the run's handlers is refused and
  // SetProgress already works in OnStart.
  busy_ = true;
  RunGuarded([this] {
    Prepare();
    // Both conditions are read after Prepare, since the OnStart handler may have stopped the run
    // or switched the mode.
    if (!manual_ && !RunEnded()) Animate();
  });
}

void TImageShow::RunGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    // Without this busy_ would stay true after an exception and every later Execute would return
    // at once.
    AbortRun();
    throw;
  }
}

// Drops the run without OnComplete or OnStop. The bitmaps do not go back to the spares, so the
// next run allocates new ones.
void TImageShow::AbortRun() {
  preparing_ = false;
  oldBitmap_.reset();
  newBitmap_.reset();
  busy_ = false;
}

void TImageShow::Prepare() {
  const int w = picture_.Width();
  const int h = picture_.Height();
  // Keeps ManualRunOpen false, so the layout update below cannot compose a frame from a
  // half-prepared run.
  preparing_ = true;
  oldBitmap_ = WorkBitmap(spareOld_);
  // The frame on show can be the old picture only if it has exactly the new picture's pixel size;
  // otherwise the background takes its place.
  if (overDraw_ && !display_.IsEmpty() && display_.Width() == w && display_.Height() == h) {
    backgroundAsOld_ = false;
    CopyWhole(*oldBitmap_, display_);
  } else {
    backgroundAsOld_ = true;
    oldBitmap_->Clear();  // all zero, also when the memory held an earlier run's picture
    oldBitmap_->Resize(w, h);
  }
  // The new picture is copied, so changing Picture during the run leaves its frames alone.
  newBitmap_ = WorkBitmap(spareNew_);
  CopyWhole(*newBitmap_, picture_);
  display_.Resize(w, h);
  sourceRect_ = gfx::Rect{0, 0, w, h};
  // Layout uses the picture's own size, the frame its pixel size: an 800 x 600 picture held as 400
  // x 300 pixels is composed at 400 x 300 and laid out as 800 x 600.
  shownWidth_ = pictureWidth_;
  shownHeight_ = pictureHeight_;
  // Also renders the background into the old picture when that is its source. It therefore needs
  // the sizes set above and must come before the copy into display_.
  UpdatePictureRect();
  CopyWhole(display_, *oldBitmap_);
  progress_ = reverse_ ? 100 : 0;
  preparing_ = false;
  RepaintAll();
  const auto newBitmap = newBitmap_;
  const auto oldBitmap = oldBitmap_;
  // The handler may draw on the old picture; composed frames start from it, but display_ already
  // holds the copy made above.
  if (OnStart) OnStart(*this, *newBitmap, *oldBitmap);
}

std::shared_ptr<gfx::Bitmap> TImageShow::WorkBitmap(std::shared_ptr<gfx::Bitmap>& spare) const {
  // A count of 1 means that only the spare holds the bitmap. Moving it out leaves the spare empty
  // until Finish puts the bitmap back.
  if (keepWork_ && spare && spare.use_count() == 1) return std::move(spare);
  return std::make_shared<gfx::Bitmap>();
}

void TImageShow::ReserveRun(int width, int height) {
  if (busy_ || width <= 0 || height <= 0) return;
  keepWork_ = true;
  // An empty bitmap grown and emptied again keeps its memory (a vector keeps its capacity).
  for (gfx::Bitmap* bitmap : {&picture_, &display_, &backgroundPiece_}) {
    // Bitmaps with content are left alone. The others are empty again afterwards, so Execute still
    // finds no picture and painting no frame.
    if (!bitmap->IsEmpty()) continue;
    bitmap->Resize(width, height);
    bitmap->Clear();
  }
  for (std::shared_ptr<gfx::Bitmap>* spare : {&spareOld_, &spareNew_}) {
    if (!*spare || spare->use_count() != 1) *spare = std::make_shared<gfx::Bitmap>();
    (*spare)->Resize(width, height);
  }
}

void TImageShow::Animate() {
  // A run that starts with style 0 goes to its end in a single step.
  int step = style_ == 0 ? 100 : step_;
  for (;;) {
    const auto [more, elapsed] = Advance(step);
    if (!more || manual_ || RunEnded()) break;
    // With a delay of 40 and a frame that took 15, the wait is 25 and the next step is the normal
    // one. A frame that took 100 leaves -60: no wait, and a larger step.
    const int32_t remaining = delay_ - elapsed;
    if (remaining >= 0) {
      const uint32_t deadline = clock_->Tick() + static_cast<uint32_t>(remaining);
      // The condition lets a stop or a switch to manual mode cut the wait short.
      clock_->WaitUntil(deadline, [this] { return manual_ || RunEnded(); });
      // Switched to manual mode (or stopped) from elsewhere while waiting: no further frame.
      if (manual_ || RunEnded()) break;
      step = step_;
    } else {
      step = NextStep(step, elapsed);
    }
  }
  // A stop made from inside an event has already finished the run; a switch to manual mode
  // leaves the run open for the owner.
  if (busy_ && (stopping_ || !manual_)) Finish();
}

int TImageShow::NextStep(int step, int32_t elapsed) const {
  // A slow frame enlarges the next step so that the run keeps close to its planned length.
  // Without a delay there is no plan to keep: the step stays.
  if (!exactTiming_ || delay_ == 0) return step;
  // Scaled from step_, not from the previous step, so slow frames do not compound: step 4, delay
  // 40 and 100 elapsed give 10. The largest product, 100 * 6553500, fits in 32 bits.
  return std::min(gfx::MulDiv(step_, std::min(elapsed, kMaxCountedElapsed), delay_), kMaxStep);
}

std::pair<bool, int32_t> TImageShow::Advance(int step) {
  const uint32_t t0 = clock_->Tick();
  const int progress = progress_;
  int next;
  // Both directions land exactly on the end: with step 4, progress 98 goes to 100, and in reverse
  // 3 goes to 0.
  if (reverse_)
    next = step < progress ? progress - step : 0;
  else
    next = progress < 100 - step ? progress + step : 100;
  SetProgress(next);
  // Reads the member again, because handlers called by SetProgress may have moved it. The time
  // returned includes painting and those handlers.
  const bool more = reverse_ ? progress_ != 0 : progress_ != 100;
  return {more, TicksBetween(t0, clock_->Tick())};
}

void TImageShow::ComposeFrame() {
  // Local owners: an event handler may stop the run (which drops the members) mid-frame.
  const auto oldBitmap = oldBitmap_;
  const auto newBitmap = newBitmap_;
  if (!oldBitmap || !newBitmap) return;
  // Each frame starts again from the old picture, as effect procedures expect; otherwise earlier
  // frames would show through.
  CopyWhole(display_, *oldBitmap);
  if (OnBeforeNewFrame) OnBeforeNewFrame(*this, *newBitmap, display_);
  if (!busy_) return;
  const int progress = progress_;
  // The ends bypass the effects: 100 is an exact copy of the new picture and 0 leaves the old one,
  // so procedures see only 1 to 99.
  if (progress == 100) {
    CopyWhole(display_, *newBitmap);
  } else if (progress > 0) {
    const int style = style_;
    if (style == 0) {
      if (OnCustomDraw) OnCustomDraw(*this, *newBitmap, display_);
      if (!busy_) return;
    } else {
      const EffectProc proc = ProcedureOf(style);
      if (proc == nullptr)
        throw std::runtime_error("transition style " + std::to_string(style) +
                                 " has no effect procedure yet");
      const int w = sourceRect_.right;
      const int h = sourceRect_.bottom;
      // A 200 x 100 picture at progress 50 gets extents 100 and 50.
      const ProgressExtent extent = ProgressExtents(w, h, progress);
      proc(display_, *newBitmap, w, h, extent.px, extent.py, progress);
    }
  }
  if (OnAfterNewFrame) OnAfterNewFrame(*this, *newBitmap, display_);
}

void TImageShow::Finish() {
  // The run is closed and its pictures are released before the events, so handlers find the
  // control idle.
  busy_ = false;
  if (keepWork_) {
    spareOld_ = std::move(oldBitmap_);
    spareNew_ = std::move(newBitmap_);
  }
  oldBitmap_.reset();
  newBitmap_.reset();
  if (destroying_) return;
  // OnComplete marks a run that was not stopped; OnStop follows in both cases.
  if (!stopping_) Notify(OnComplete);
  Notify(OnStop);
}

void TImageShow::Stop() {
  if (!busy_ || stopping_) return;
  stopping_ = true;
  try {
    Finish();
  } catch (...) {
    // Left set, the flag would make RunEnded true for good, and no later run would animate.
    stopping_ = false;
    throw;
  }
  stopping_ = false;
}

void TImageShow::Clear() {
  // Refused during a run, whose frames need display_ and sourceRect_. picture_ is kept, so Execute
  // can show it again.
  if (busy_ || display_.IsEmpty()) return;
  display_.Clear();
  sourceRect_ = gfx::Rect{};
  shownWidth_ = 0;
  shownHeight_ = 0;
  pictureRect_ = gfx::Rect{};
  RepaintAll();
}

// Tells whether a change must redraw the current frame itself; an automatic run picks the change
// up with its next frame.
bool TImageShow::ManualRunOpen() const {
  return busy_ && manual_ && !stopping_ && !preparing_;
}

EffectProc TImageShow::ProcedureOf(int style) const {
  return StyleProcedure(style);
}

// --- Events

void TImageShow::Notify(const TNotifyEvent& event) {
  if (event) event(*this);
}

void TImageShow::MouseEntered() {
  Notify(OnMouseEnter);
}

void TImageShow::MouseLeft() {
  Notify(OnMouseLeave);
}

// --- Repaint requests

void TImageShow::RepaintAll() {
  Invalidate(ClientRect());
}

// SetProgress passes the whole pictureRect_, which lets Paint take its fast path and draw only the
// frame.
void TImageShow::ShowNow(const gfx::Rect& area) {
  if (hooks_.repaintNow) hooks_.repaintNow(area);
}

void TImageShow::Invalidate(const gfx::Rect& area) {
  if (hooks_.invalidate) hooks_.invalidate(area);
}

}  // namespace transitions
