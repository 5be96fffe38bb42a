/*
 * Paints the panel shown in place of a movie and words the reasons for it. The setters store their
 * text and call update, so the drawing happens later, in paintEvent.
 */
#include "players/FlashStandIn.h"

#include <QCoreApplication>
#include <QPainter>

#include "bookview/MovieStandIn.h"

namespace players {

QString StandInReasonText(StandInReason reason) {
  switch (reason) {
    case StandInReason::NoPlayer:
      return QCoreApplication::translate("players", "没有 Flash 播放器");
    case StandInReason::NotAsRoot:
      return QCoreApplication::translate("players", "不以 root 身份播放");
    case StandInReason::NotAMovie:
      return QCoreApplication::translate("players", "不是 Flash 动画");
    // Leaves the switch for the general text below it.
    case StandInReason::CannotPlay:
      break;
  }
  return QCoreApplication::translate("players", "此动画无法播放");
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
  // Name and reason travel as one string split by a newline; without a reason the name goes alone.
  bookview::PaintMovieStandIn(painter, rect(), reason_.isEmpty() ? movieName_ : movieName_ + u'\n' + reason_);
}

}  // namespace players
