#pragma once

#include <QString>
#include <QWidget>

namespace players {

// What a Flash object shows while its movie is not playing (no player, the player still
// starting, or a movie that failed): a framed panel with a film glyph and the movie's name.
// It takes no input; events go to whatever lies beneath it.
class FlashStandIn : public QWidget {
  Q_OBJECT

 public:
  explicit FlashStandIn(QWidget* parent);

  const QString& MovieName() const { return movieName_; }
  void SetMovieName(QString name);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString movieName_;
};

}  // namespace players
