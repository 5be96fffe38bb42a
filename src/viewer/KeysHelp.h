#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace viewer {

// One line of the keys help in the interface's language: the keys or mouse action, and what it does.
struct KeyHelpLine {
  QString keys;
  QString action;
};

// What every key and mouse action of the viewer does, in the order the help shows it; a line
// without keys heads a group.
std::vector<KeyHelpLine> KeyHelpLines();

// The keys help (F1): a small panel over the book that lists KeyHelpLines. Any key or click
// closes it, and the key or click does nothing else; while it is up the book's keys rest.
class KeysHelp : public QWidget {
  Q_OBJECT

 public:
  // Covers `window` (and follows its size) and takes the keyboard; deletes itself when closed.
  explicit KeysHelp(QWidget* window);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect PanelRect() const;
};

}  // namespace viewer
