/*
 * Shows the album's views as a scrolling grid and reports the page of the one picked. The picture
 * size is fixed once from the window's area, while columns and cell places are worked out anew
 * from the viewport's width whenever they are needed. Resizing and scrolling lead to
 * AskForViewsInSight, which hands the missing views to the maker; each finished picture goes into
 * pictures_ and repaints its cell. OverviewGrid paints from the window's state and passes clicks
 * to Go, the same way out that the Return key takes.
 */
#include "photoview/Overview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "photoview/ThumbnailMaker.h"

namespace photoview {

namespace {

// The pictures are at least this large (a long album scrolls) and at most three times as large
// (a short one fills the window without a picture larger than a spread is worth).
constexpr QSize kSmallestPicture(220, 150);
constexpr int kLargestScale = 3;
constexpr int kCaptionHeight = 20;
const QColor kGround(40, 40, 40);
constexpr int kGap = 12;

QString Caption(const bookview::BookView& view) {
  if (view.name == "cover") return Overview::tr("封面");
  if (view.name == "back") return Overview::tr("封底");
  const auto& loads = view.plan.loads;
  if (loads.size() == 1) return Overview::tr("第 %1 页").arg(loads[0].page);
  return Overview::tr("第 %1-%2 页").arg(loads[0].page).arg(loads.back().page);
}

}  // namespace

// Tries every column count and keeps the one with the largest pictures. For 10 views in 1000 x
// 700, 3 columns allow a width of 205, 4 allow 235 and 5 only 185, so the result is 235 x 160.
QSize OverviewPictureSize(QSize area, int viewCount) {
  int best = kSmallestPicture.width();
  for (int columns = 1; columns <= std::max(viewCount, 1); ++columns) {
    const int rows = (viewCount + columns - 1) / columns;
    // Each column takes a picture and a gap, with one more gap at the edge. The height left in a
    // row is turned into a width by the 220:150 shape, so that the two limits compare.
    const int byWidth = (area.width() - kGap) / columns - kGap;
    const int byHeight = ((area.height() - kGap) / std::max(rows, 1) - kCaptionHeight - kGap) *
                         kSmallestPicture.width() / kSmallestPicture.height();
    best = std::max(best, std::min(byWidth, byHeight));
  }
  // `best` starts at the smallest width, so only the upper bound is left to apply.
  const int width = std::min(best, kSmallestPicture.width() * kLargestScale);
  return QSize(width, width * kSmallestPicture.height() / kSmallestPicture.width());
}

// The grid inside the scroll area: draws the cells in sight and takes the clicks.
class OverviewGrid : public QWidget {
 public:
  explicit OverviewGrid(Overview& overview) : overview_(overview) { setMouseTracking(false); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), kGround);
    for (int view = 0; view < overview_.ViewCount(); ++view) {
      const QRect cell = overview_.CellRect(view);
      if (!cell.intersects(event->rect())) continue;
      const QRect frame(cell.topLeft(), overview_.pictureSize_);
      const auto picture = overview_.pictures_.find(view);
      // A null picture shows the same grey as one not yet made, but its entry in pictures_ keeps
      // it from being asked for again.
      if (picture != overview_.pictures_.end() && !picture->second.isNull()) {
        // The image is centred and not scaled, as it may not fill the frame exactly.
        QRect placed(QPoint(), picture->second.size());
        placed.moveCenter(frame.center());
        painter.drawImage(placed, picture->second);
      } else {
        painter.fillRect(frame, QColor(70, 70, 70));
      }
      if (view == overview_.current_ || view == overview_.chosen_) {
        // The view on show in the book in orange; the one chosen by the keys in white.
        painter.setPen(QPen(view == overview_.chosen_ ? QColor(255, 255, 255) : QColor(255, 150, 0), 3));
        painter.drawRect(frame.adjusted(-3, -3, 2, 2));
      }
      painter.setPen(view == overview_.current_ ? QColor(255, 170, 40) : QColor(220, 220, 220));
      painter.drawText(QRect(cell.left(), frame.bottom() + 2, frame.width(), kCaptionHeight), Qt::AlignCenter,
                       Caption(overview_.views_[view]));
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // A cell covers picture and caption but not the gaps, so a click between cells does nothing.
    for (int view = 0; view < overview_.ViewCount(); ++view)
      if (overview_.CellRect(view).contains(event->position().toPoint())) {
        overview_.Go(view);
        return;
      }
  }

 private:
  Overview& overview_;
};

Overview::Overview(std::filesystem::path album, int pageCount, int currentView, bookview::ScreenSize screen,
                   QRect area, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), views_(bookview::AllViews(pageCount)) {
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(tr("全部页面"));
  setFocusPolicy(Qt::StrongFocus);
  pictureSize_ = OverviewPictureSize(area.size(), ViewCount());
  cellSize_ = QSize(pictureSize_.width() + kGap, pictureSize_.height() + kCaptionHeight + kGap);
  // The inner max keeps the upper bound at 0 or more for an empty list, as std::clamp needs bounds
  // in order.
  current_ = chosen_ = std::clamp(currentView, 0, std::max(ViewCount() - 1, 0));
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  // Below the last row the viewport shows the grid's own dark ground.
  QPalette dark = scroll_->palette();
  dark.setColor(QPalette::Window, kGround);
  scroll_->viewport()->setPalette(dark);
  scroll_->viewport()->setAutoFillBackground(true);
  // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
  grid_ = new OverviewGrid(*this);
  scroll_->setWidget(grid_);
  maker_ = std::make_unique<ThumbnailMaker>(std::move(album), screen, pictureSize_);
  // With `this` as context the handler runs in the window's thread, so pictures_ needs no lock,
  // and the connection ends with the window.
  connect(maker_.get(), &ThumbnailMaker::Made, this, [this](int view, QImage picture) {
    pictures_[view] = std::move(picture);
    grid_->update(CellRect(view));
    emit PictureShown(view);
  });
  // The viewport's width decides the columns; it is known once the scroll area is laid out.
  scroll_->viewport()->installEventFilter(this);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { AskForViewsInSight(); });
  // Comes last because the layout it leads to uses the grid, the cell size and the maker.
  setGeometry(area);
}

// Defined here, where ThumbnailMaker is a complete type; the header only declares it, and
// unique_ptr cannot delete it there.
Overview::~Overview() = default;

// At least 1 even in a very narrow viewport, since callers divide by it. A width of 1000 with
// cells of 247 gives 988 / 247 = 4.
int Overview::Columns() const {
  return std::max(1, (scroll_->viewport()->width() - kGap) / cellSize_.width());
}

QRect Overview::CellRect(int view) const {
  const int columns = Columns();
  const int used = columns * cellSize_.width();
  // Centres the columns. Each cell ends in a gap, so half a gap is added to even out the sides: 4
  // cells of 247 in 1000 give 6 + 6 = 12 on the left and leave 12 on the right.
  const int margin = std::max(kGap, (scroll_->viewport()->width() - used) / 2 + kGap / 2);
  return QRect(margin + (view % columns) * cellSize_.width(), kGap + (view / columns) * cellSize_.height(),
               pictureSize_.width(), pictureSize_.height() + kCaptionHeight);
}

// A page that no view loads gives 0, the first view.
int Overview::ViewOfPage(const std::vector<bookview::BookView>& views, int page) {
  for (size_t i = 0; i < views.size(); ++i)
    for (const book::PageLoad& load : views[i].plan.loads)
      if (load.page == page) return static_cast<int>(i);
  return 0;
}

void Overview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // This resizes the viewport in turn, and the event filter then lays out the grid.
  scroll_->setGeometry(rect());
}

bool Overview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) LayOutGrid();
  // The event is only watched; the viewport still has to handle it.
  return false;
}

void Overview::LayOutGrid() {
  // Rounds up, so that a part-filled last row counts: 10 views in 4 columns make 3 rows.
  const int rows = (ViewCount() + Columns() - 1) / Columns();
  grid_->resize(scroll_->viewport()->width(), rows * cellSize_.height() + kGap);
  // Scrolling goes first because it decides which rows are in sight. The request is made even so,
  // since an unmoved scroll bar sends no signal.
  ScrollToChosen();
  AskForViewsInSight();
}

void Overview::AskForViewsInSight() {
  const int top = scroll_->verticalScrollBar()->value();
  const int bottom = top + scroll_->viewport()->height();
  const int columns = Columns();
  // With cells 192 high, a scroll position of 400 and a viewport of 700, the rows run from 388 /
  // 192 = 2 to 1088 / 192 = 5.
  const int firstRow = std::max(0, (top - kGap) / cellSize_.height());
  const int lastRow = std::max(firstRow, (bottom - kGap) / cellSize_.height());
  std::vector<int> inSight;
  for (int view = firstRow * columns; view < std::min(ViewCount(), (lastRow + 1) * columns); ++view)
    if (!pictures_.contains(view)) inSight.push_back(view);
  // The row below comes next, so that scrolling on finds it ready.
  for (int view = (lastRow + 1) * columns; view < std::min(ViewCount(), (lastRow + 2) * columns); ++view)
    if (!pictures_.contains(view)) inSight.push_back(view);
  asked_ = inSight;
  maker_->Want(inSight);
}

void Overview::ScrollToChosen() {
  const QRect cell = CellRect(chosen_);
  // The margin of half a cell and a gap around the centre brings the whole cell into view, not
  // just its middle.
  scroll_->ensureVisible(cell.center().x(), cell.center().y(), 0, cell.height() / 2 + kGap);
}

void Overview::Choose(int view) {
  if (ViewCount() == 0) return;
  const int previous = chosen_;
  // Steps past either end stop at the first or last view, so the key handler can add or subtract
  // without checks.
  chosen_ = std::clamp(view, 0, ViewCount() - 1);
  // The frame is drawn outside the picture, so the repainted area is 4 pixels wider on each side
  // to remove the old mark and draw the new one.
  grid_->update(CellRect(previous).adjusted(-4, -4, 4, 4));
  grid_->update(CellRect(chosen_).adjusted(-4, -4, 4, 4));
  ScrollToChosen();
}

void Overview::Go(int view) {
  // A view that loads no page has no first page to report.
  if (view < 0 || view >= ViewCount() || views_[view].plan.loads.empty()) return;
  const int page = views_[view].plan.loads.front().page;
  // Page and callback are copied before close(), so that nothing after it depends on the window
  // still being there.
  const auto choose = OnChoose;
  close();
  if (choose) choose(page);
}

void Overview::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Go(chosen_);
      return;
    case Qt::Key_Right:
      Choose(chosen_ + 1);
      return;
    case Qt::Key_Left:
      Choose(chosen_ - 1);
      return;
    case Qt::Key_Down:
      // One row is as many views as there are columns, so the choice stays in its column unless
      // the end of the album cuts the step short.
      Choose(chosen_ + Columns());
      return;
    case Qt::Key_Up:
      Choose(chosen_ - Columns());
      return;
    case Qt::Key_Home:
      Choose(0);
      return;
    case Qt::Key_End:
      Choose(ViewCount() - 1);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace photoview
