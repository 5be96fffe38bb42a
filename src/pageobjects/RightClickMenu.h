#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace pageobjects {

// Opens the context menu when the right button is released over the window (a right press moves
// nothing and opens nothing), and for the keyboard's menu key at once. Flash movies keep the right
// button to themselves.
class RightClickMenu : public QObject {
  Q_OBJECT

 public:
  using Opener = std::function<void(QPoint globalPos)>;
  RightClickMenu(QWidget* window, Opener open);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Covers(QObject* watched) const;

  QWidget* window_;
  Opener open_;
};

}  // namespace pageobjects
