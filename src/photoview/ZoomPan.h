#pragma once

namespace photoview {

// Where a picture lies in a view while it is zoomed and panned: the zoom (view pixels per
// picture pixel) and the view position of the picture's top left corner. A picture smaller than
// the view stays centred on that side; a larger one is held so that no gap opens at its edges.
// Plain arithmetic, no toolkit.
class ZoomPan {
 public:
  static constexpr double kMostZoom = 16.0;

  ZoomPan() = default;
  ZoomPan(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight);

  // The whole picture in the view, never enlarged: at most 100 %.
  void Fit();
  // Zooms by `factor`, keeping the picture point under (x, y) of the view where it is.
  void ZoomAt(double factor, double x, double y);
  // Sets the zoom (100 % is 1), keeping the point under (x, y) where it is.
  void SetZoomAt(double zoom, double x, double y);
  void PanBy(double dx, double dy);

  double Zoom() const { return zoom_; }
  // The fit zoom is also the smallest: zooming out further would only shrink the picture.
  double FitZoom() const;
  double Left() const { return left_; }
  double Top() const { return top_; }
  double ShownWidth() const { return pictureWidth_ * zoom_; }
  double ShownHeight() const { return pictureHeight_ * zoom_; }

 private:
  void Hold();
  static double HeldPosition(double position, double shown, double view);

  int pictureWidth_ = 1;
  int pictureHeight_ = 1;
  int viewWidth_ = 1;
  int viewHeight_ = 1;
  double zoom_ = 1.0;
  double left_ = 0.0;
  double top_ = 0.0;
};

}  // namespace photoview
