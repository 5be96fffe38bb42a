#include "players/FlashStandIn.h"

#include <QPainter>

#include "bookview/MovieStandIn.h"

namespace players {

QString StandInReasonText(StandInReason reason) {
  switch (reason) {
    case StandInReason::NoPlayer:
      return QStringLiteral("没有 Flash 播放器\n(No Flash player)");
    case StandInReason::NotAsRoot:
      return QStringLiteral("不以 root 身份播放\n(Not played as root)");
    case StandInReason::NotAMovie:
      return QStringLiteral("不是 Flash 动画\n(Not a Flash movie)");
    case StandInReason::CannotPlay:
      break;
  }
  return QStringLiteral("此动画无法播放\n(The movie cannot be played)");
}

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
