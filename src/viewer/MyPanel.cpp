#include "viewer/MyPanel.h"

namespace viewer {

TMyPanel::TMyPanel(QWidget* parent) : QWidget(parent) {
  // Qt composes a widget without its own background over whatever lies beneath it, siblings
  // included, so leaving the background unfilled is all that see-through takes.
  setAutoFillBackground(false);
  setAttribute(Qt::WA_NoSystemBackground);
}

}  // namespace viewer
