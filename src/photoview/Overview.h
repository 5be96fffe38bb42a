#pragma once

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bookview/ViewRenderer.h"

class QScrollArea;

namespace photoview {

class ThumbnailMaker;

// The size of the overview's pictures in a window of `area` for `viewCount` views: the largest
// that lets every view fit in the window at once, within bounds; a long album scrolls.
QSize OverviewPictureSize(QSize area, int viewCount);

// Every view of the album (front cover, spreads, back cover) as a grid of small pictures drawn by
// the view renderer, in a window over the book. The pictures are drawn in the background as they
// come into sight; the view on show in the book is marked and chosen at first. A click, or Return
// on the chosen view (the arrow keys choose), goes there; Esc closes.
class Overview : public QWidget {
  Q_OBJECT

 public:
  // `currentView` indexes bookview::AllViews(pageCount); `screen` is the desktop the views are
  // drawn for, `area` where the window lies (screen coordinates).
  Overview(std::filesystem::path album, int pageCount, int currentView, bookview::ScreenSize screen,
           QRect area, QWidget* parent = nullptr);
  ~Overview() override;

  // Called with the first page of the view chosen, once the window has closed.
  std::function<void(int page)> OnChoose;

  int ViewCount() const { return static_cast<int>(views_.size()); }
  int Chosen() const { return chosen_; }
  int Columns() const;
  QSize PictureSize() const { return pictureSize_; }
  bool HasPicture(int view) const { return pictures_.contains(view); }
  // The views whose pictures were last asked for: those in sight and the row below, not yet drawn.
  const std::vector<int>& ViewsAskedFor() const { return asked_; }
  // Where view `view` lies in the window.
  QRect CellRect(int view) const;

  // The index in AllViews of the view that shows `page`.
  static int ViewOfPage(const std::vector<bookview::BookView>& views, int page);

 signals:
  void PictureShown(int view);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class OverviewGrid;
  void Choose(int view);
  void Go(int view);
  // Lays the grid out for the width of the scroll area's viewport, and asks for what is in sight.
  void LayOutGrid();
  void AskForViewsInSight();
  void ScrollToChosen();

  std::vector<bookview::BookView> views_;
  QSize pictureSize_;
  QSize cellSize_;
  int chosen_ = 0;
  int current_ = 0;
  std::map<int, QImage> pictures_;
  std::vector<int> asked_;
  QScrollArea* scroll_ = nullptr;
  QWidget* grid_ = nullptr;
  std::unique_ptr<ThumbnailMaker> maker_;
};

}  // namespace photoview
