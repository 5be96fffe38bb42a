#pragma once

#include <QWidget>

namespace viewer {

// The see-through panel: it paints no background of its own, so the part of its parent beneath
// it (the page picture, the page-number captions) shows through, with the panel's children on top.
// The book's page panels, turn-button panels and button strip are TMyPanels on pnlPage.
class TMyPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TMyPanel(QWidget* parent = nullptr);
};

}  // namespace viewer
