#include "players/FlashStandIn.h"

#include <QPainter>

#include "bookview/MovieStandIn.h"

namespace players {

FlashStandIn::FlashStandIn(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void FlashStandIn::SetMovieName(QString name) {
  movieName_ = std::move(name);
  update();
}

void FlashStandIn::SetReason(QString reason) {
  reason_ = std::move(reason);
  update();
}

void FlashStandIn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  bookview::PaintMovieStandIn(painter, rect(), reason_.isEmpty() ? movieName_ : movieName_ + u'\n' + reason_);
}

}  // namespace players
