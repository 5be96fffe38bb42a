#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWebEngineView>
#include <optional>

#include "players/flashweb/FlashProfile.h"

namespace players::flashweb {

// A web view on the player page (FlashPage.h), on the run's one engine profile. It lives long:
// it loads the page and compiles the emulator once, then plays one movie after another for
// whichever control holds it (see FlashViewPool.h). Every input event meant for the page passes
// through the holder's `inputFilter` first: it is installed on the widget that takes the view's
// input (its focus proxy) and again on each one that replaces it. The view offers no context
// menu, takes no drops, and its page opens no dialog, file chooser or other address.
class FlashView : public QWebEngineView {
  Q_OBJECT

 public:
  explicit FlashView(QWidget* parent = nullptr);
  ~FlashView() override;

  // Whether the page is loaded and the emulator compiled.
  bool Ready() const { return ready_; }
  // Whether the page's renderer has gone (the view can play nothing more).
  bool Broken() const { return broken_; }

  // Plays the movie (at once when ready, else as soon as it is); Playing or Failed follows.
  void Play(const MovieEntry& movie, QObject* inputFilter);
  // Ends the movie and takes the input filter off; the view can play another.
  void Stop();

 signals:
  void ReadyChanged();  // the page is ready, or broken
  void Playing();       // the movie's first frame is drawn
  void Failed();        // the movie could not start, or the page's renderer has gone

 protected:
  bool event(QEvent* event) override;

 private:
  void StartMovie();
  void OnTitle(const QString& title);
  void Settle(bool playing);
  void SetInputFilter(QObject* filter);
  void FilterInputOf(QObject* child);

  QPointer<QObject> inputFilter_;
  QPointer<FlashSchemeHandler> movies_;
  std::optional<MovieEntry> waiting_;  // to play once the page is ready
  QString key_;                        // of the movie playing or starting
  QTimer startLimit_;
  bool ready_ = false;
  bool broken_ = false;
  bool settled_ = true;  // the current movie has been reported as playing or failed
};

}  // namespace players::flashweb
