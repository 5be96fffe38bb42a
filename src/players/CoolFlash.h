#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "players/ShockwaveFlash.h"

namespace players {

// The movie view of a page: the Flash control with the rules that keep the user from operating
// the movie. The movie is shown and plays, and mouse moves, the middle button and the wheel
// reach it; but
//  - a left press (or double-click) never reaches it: it becomes this control's own mouse press,
//    which the control leaves to its owner (the book moves its window with it; the slide show
//    does nothing). Presses are never turned into clicks, so a Flash object's link is never
//    followed. While the left button stays down, the mouse's moves and the release go the same
//    way;
//  - the right button reaches neither the movie nor anything else: no menu opens;
//  - keys never reach the movie (the window's shortcuts still work);
//  - touch and pen input is the mouse's: it reaches the movie only as the mouse events the
//    toolkit makes of it, under the rules above;
//  - with Strecth on, a resize of the visible control hides it, shows it again and gives it the
//    keyboard focus.
class TCoolFlash : public TShockwaveFlash {
  Q_OBJECT

 public:
  explicit TCoolFlash(QWidget* parent = nullptr);

  // The player's version text, made at creation from FlashVersion().
  const QString& Version() const { return version_; }
  bool Strecth() const { return strecth_; }  // (sic) the stored property name
  void SetStrecth(bool value) { strecth_ = value; }

 protected:
  bool FilterPlayerInput(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Sends a mouse event that arrived on the web view to this control instead.
  void Redirect(QObject* watched, QMouseEvent* event);

  QString version_;
  bool strecth_ = true;
  bool leftHeld_ = false;  // a left press went to the owner and its button is still down
};

// The version text of a FlashVersion value v: ((v shr 16) and $FF), (v shr 24), (v and $FF),
// ((v shr 8) and $FF), in decimal, joined by full stops. 0x00090000 gives "9.0.0.0".
std::string FlashVersionText(uint32_t v);

}  // namespace players
