#pragma once

#include <QPointer>
#include <QTimer>
#include <QWebEngineView>
#include <filesystem>

#include "players/flashweb/FlashProfile.h"

namespace players::flashweb {

// The web view that plays one movie with the emulator, on the run's one engine profile. Every
// input event meant for the page passes through `inputFilter` first: it is installed on the
// widget that takes the view's input (its focus proxy) and again on each one that replaces it.
// The view offers no context menu of its own.
class FlashView : public QWebEngineView {
  Q_OBJECT

 public:
  FlashView(const MovieEntry& movie, QObject* inputFilter, QWidget* parent);
  ~FlashView() override;

 signals:
  void Playing();  // the first frame is drawn
  void Failed();   // the player or the movie could not start

 protected:
  bool event(QEvent* event) override;

 private:
  void FilterInputOf(QObject* child);

  QObject* inputFilter_;
  QPointer<FlashSchemeHandler> movies_;
  QString key_;
  QTimer startLimit_;
  bool settled_ = false;
};

}  // namespace players::flashweb
