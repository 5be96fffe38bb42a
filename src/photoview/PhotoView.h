#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "gfx/Bitmap.h"
#include "photoview/AlbumPictures.h"
#include "photoview/ZoomPan.h"

namespace photoview {

// A closer look at one picture of the album, in a window over the book: the picture at its full
// stored resolution, fitted to the window first; the wheel and + / - zoom around the pointer, 1 or
// Ctrl+0 show it at 100 %, dragging pans, Left and Right go to the album's previous and next
// picture across pages, Ctrl+S saves the picture's stored bytes, Esc or a double-click closes.
//
// A large picture is decoded at the smallest of the decoder's scales that fills the window, so it
// opens at once; the whole resolution is decoded in the background when the zoom asks for more
// pixels than that.
class PhotoView : public QWidget {
  Q_OBJECT

 public:
  // Covers `area` (screen coordinates) and blocks the rest of the program while open. Raises
  // when the first picture cannot be read.
  PhotoView(std::shared_ptr<const AlbumPictures> pictures, PictureRef picture, QRect area,
            QWidget* parent = nullptr);
  ~PhotoView() override;

  // A picture that cannot be read or saved is reported here (the default prints nothing).
  std::function<void(const QString& message)> OnError;

  PictureRef Picture() const { return picture_; }
  const ZoomPan& Placement() const { return zoom_; }
  // The picture's own size, and the size of the pixels decoded so far.
  QSize PictureSize() const { return pictureSize_; }
  QSize DecodedSize() const { return image_.size(); }
  // True while the whole resolution is being decoded in the background.
  bool DecodingFully() const { return fullDecode_.isRunning(); }
  // The short confirmation the status line shows for a few seconds after a save; empty otherwise.
  QString Notice() const { return notice_; }

  void ShowPicture(PictureRef picture);
  void ShowNext();
  void ShowPrevious();
  void SaveOriginal();

 signals:
  // The whole resolution has replaced the first, smaller decode.
  void FullResolutionShown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Load(PictureRef picture);
  void ShowUnreadable(PictureRef picture);
  void SetPixels(std::shared_ptr<const gfx::Bitmap> pixels);
  void ZoomAt(double factor, QPointF at);
  void SetZoomAt(double zoom, QPointF at);
  // The pointer when it is over the window, otherwise the window's centre.
  QPointF ZoomCentre() const;
  // Starts decoding the whole picture when the zoom shows it larger than the pixels at hand.
  void DecodeMoreWhenNeeded();
  void Report(const QString& message);
  void ShowNotice(const QString& text);

  std::shared_ptr<const AlbumPictures> pictures_;
  PictureRef picture_;
  std::shared_ptr<const std::vector<uint8_t>> bytes_;
  QSize pictureSize_;
  std::shared_ptr<const gfx::Bitmap> pixels_;  // what image_ shows, without a copy
  QImage image_;
  ZoomPan zoom_;
  // The whole picture decoded in the background, for the picture that was on show when it began.
  struct FullDecode {
    int picture = 0;  // the count of pictures shown before it
    std::shared_ptr<const gfx::Bitmap> pixels;
  };
  int picturesShown_ = 0;
  QFutureWatcher<FullDecode> fullDecodeWatcher_;
  QFuture<FullDecode> fullDecode_;
  QString notice_;
  QTimer noticeTimer_;
  bool dragging_ = false;
  QPointF dragFrom_;
};

}  // namespace photoview
