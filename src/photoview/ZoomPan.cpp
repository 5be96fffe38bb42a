/*
 * Keeps a picture's zoom and top left corner within a view. Zooming and panning first move the
 * corner freely, then Hold brings it back to an allowed place.
 */
#include "photoview/ZoomPan.h"

#include <algorithm>

namespace photoview {

// Sizes below 1 are raised to 1, so the divisions in FitZoom are defined.
ZoomPan::ZoomPan(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight)
    : pictureWidth_(std::max(pictureWidth, 1)),
      pictureHeight_(std::max(pictureHeight, 1)),
      viewWidth_(std::max(viewWidth, 1)),
      viewHeight_(std::max(viewHeight, 1)) {
  Fit();
}

double ZoomPan::FitZoom() const {
  const double across = static_cast<double>(viewWidth_) / pictureWidth_;
  const double down = static_cast<double>(viewHeight_) / pictureHeight_;
  return std::min({across, down, 1.0});
}

void ZoomPan::Fit() {
  zoom_ = FitZoom();
  left_ = (viewWidth_ - ShownWidth()) / 2;
  top_ = (viewHeight_ - ShownHeight()) / 2;
}

void ZoomPan::ZoomAt(double factor, double x, double y) {
  SetZoomAt(zoom_ * factor, x, y);
}

void ZoomPan::SetZoomAt(double zoom, double x, double y) {
  const double next = std::clamp(zoom, FitZoom(), std::max(kMostZoom, FitZoom()));
  const double ratio = next / zoom_;
  // The distance from the fixed point to the corner grows with the zoom: x 400, left 100 and ratio
  // 1.25 give 400 - 300 * 1.25 = 25.
  left_ = x - (x - left_) * ratio;
  top_ = y - (y - top_) * ratio;
  zoom_ = next;
  Hold();
}

void ZoomPan::PanBy(double dx, double dy) {
  left_ += dx;
  top_ += dy;
  Hold();
}

void ZoomPan::Hold() {
  left_ = HeldPosition(left_, ShownWidth(), viewWidth_);
  top_ = HeldPosition(top_, ShownHeight(), viewHeight_);
}

double ZoomPan::HeldPosition(double position, double shown, double view) {
  if (shown <= view) return (view - shown) / 2;
  // A side 1500 long in a view of 1000 may start anywhere from -500 to 0.
  return std::clamp(position, view - shown, 0.0);
}

}  // namespace photoview
