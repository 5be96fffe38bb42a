#include "players/ShockwaveFlash.h"

#include <QFile>
#include <QResizeEvent>

#include "bookview/MovieStandIn.h"
#include "players/FlashEngine.h"
#include "players/FlashPlayerFiles.h"
#include "players/FlashStandIn.h"

#ifdef EBK_HAVE_WEBENGINE
#include "players/flashweb/FlashView.h"
#include "players/flashweb/FlashViewPool.h"
#endif

namespace players {

namespace {

bool FileLooksLikeFlashMovie(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4);
  return LooksLikeFlashMovie(
      std::span(reinterpret_cast<const uint8_t*>(head.constData()), static_cast<size_t>(head.size())));
}

}  // namespace

bool LooksLikeFlashMovie(std::span<const uint8_t> head) {
  // The size test comes first because the indexing relies on it; a file shorter than four bytes
  // ends here.
  if (head.size() < 4 || head[1] != 'W' || head[2] != 'S') return false;
  return (head[0] == 'F' || head[0] == 'C' || head[0] == 'Z') && head[3] > 0;
}

TShockwaveFlash::TShockwaveFlash(QWidget* parent) : QWidget(parent), standIn_(new FlashStandIn(this)) {
  setFocusPolicy(Qt::ClickFocus);
}

TShockwaveFlash::~TShockwaveFlash() {
  StopPlayer();
}

uint32_t TShockwaveFlash::FlashVersion() const {
  return FlashEngineBuiltIn() ? FlashVersionOf(FlashPlayerFolder()) : 0;
}

void TShockwaveFlash::RestoreControlData(std::span<const uint8_t> controlData) {
  const std::optional<album::FlashControlState> state = album::FlashControlStateFromData(controlData);
  if (state) {
    movie_ = QString::fromStdU16String(state->movie).toStdString();
    loop_ = state->loop;
    quality_ = state->quality;
    standIn_->SetMovieName(bookview::StoredMovieName(controlData));
  } else {
    // loop_ and quality_ keep their earlier values on this path.
    movie_ = "movie" + album::FlashMovieExtension(controlData);
    standIn_->SetMovieName({});
  }
}

const QString& TShockwaveFlash::StoredMovieName() const {
  return standIn_->MovieName();
}

const QString& TShockwaveFlash::StandInReason() const {
  return standIn_->Reason();
}

void TShockwaveFlash::SetMovie(const std::string& path) {
  // Stopping before the check keeps the previous movie from running on when the new file is
  // refused.
  StopPlayer();
  movie_ = path;
  if (!FileLooksLikeFlashMovie(path)) {
    standIn_->SetReason(StandInReasonText(StandInReason::NotAMovie));
    SetState(PlayerState::Failed);
    return;
  }
  StartPlayer();
}

void TShockwaveFlash::StartPlayer() {
  if (const QString unavailable = FlashUnavailableReason(); !unavailable.isEmpty()) {
    standIn_->SetReason(unavailable);
    SetState(PlayerState::StandIn);
    return;
  }
#ifdef EBK_HAVE_WEBENGINE
  standIn_->SetReason({});
  flashweb::FlashView* view = flashweb::TakeFlashView(this);
  view_ = view;
  view->setGeometry(rect());
  view->show();
  standIn_->raise();  // the stand-in covers the view until the first frame is drawn
  standIn_->show();
  setFocusProxy(view);
  connect(view, &flashweb::FlashView::Playing, this, [this] {
    standIn_->hide();
    SetState(PlayerState::Playing);
  });
  connect(view, &flashweb::FlashView::Failed, this, [this] {
    StopPlayer();
    standIn_->SetReason(StandInReasonText(StandInReason::CannotPlay));
    SetState(PlayerState::Failed);
  });
  // Set before Play, so that a report arriving during that call is not overwritten by Starting.
  SetState(PlayerState::Starting);
  view->Play(flashweb::MovieEntry{movie_, loop_, quality_}, this);
#else
  SetState(PlayerState::StandIn);
#endif
}

void TShockwaveFlash::StopPlayer() {
  if (view_ == nullptr) return;
  setFocusProxy(nullptr);
  standIn_->show();
#ifdef EBK_HAVE_WEBENGINE
  auto* view = static_cast<flashweb::FlashView*>(view_);
  // view_ is cleared and the signals are cut before the view is returned, so its later reports
  // cannot reach this control.
  view_ = nullptr;
  view->disconnect(this);
  // The view goes back to the pool for the next movie; it may be in the middle of reporting.
  flashweb::ReturnFlashView(view);
#endif
}

void TShockwaveFlash::SetState(PlayerState state) {
  if (state_ == state) return;
  // Stored before the signal, so a slot that calls State() sees the new value.
  state_ = state;
  emit StateChanged(state);
}

void TShockwaveFlash::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  standIn_->setGeometry(rect());
  if (view_ != nullptr) view_->setGeometry(rect());
}

bool TShockwaveFlash::eventFilter(QObject* watched, QEvent* event) {
  // Events of the control's own view_ and of objects that are not widgets skip the filter.
  if (view_ != nullptr && watched != view_ && watched->isWidgetType())
    return FilterPlayerInput(watched, event);
  return QWidget::eventFilter(watched, event);
}

bool TShockwaveFlash::FilterPlayerInput(QObject*, QEvent*) {
  return false;
}

}  // namespace players
