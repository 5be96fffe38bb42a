#pragma once

#include <filesystem>
#include <string>

#include "album/PageFlash.h"
#include "pageobjects/PageObject.h"

namespace players {
class TCoolFlash;
}

namespace pageobjects {

// A Flash page object: the movie view (players::TCoolFlash) filling the object's rectangle, with
// the object's link. The view keeps clicks and keys from the movie and hands a left press to
// this object. Where the object lives decides what the press does: in the book it goes on to
// the window, which moves with it; in the slide show it does nothing, while a double-click goes
// on to the show's window (which ends the show). The object never produces a click, so its link
// is never followed. The movie file it was given is removed when the object goes away.
class TPageFlash : public PageObject {
  Q_OBJECT

 public:
  enum class Host { Book, SlideShow };

  explicit TPageFlash(QWidget* parent = nullptr, Host host = Host::Book);
  ~TPageFlash() override;

  // URL, Strecth, visibility and the movie, looping and quality restored from the control data.
  void Apply(const album::TPageFlash& model);

  bool FollowsClicks() const override { return false; }
  Host InHost() const { return host_; }

  // The movie path: at first the one the control data names, then the extracted file.
  const std::string& Movie() const;
  // Takes the extracted movie file and plays it; the file is removed with this object (or when
  // replaced).
  void SetMovieFile(const std::filesystem::path& file);

  bool Strecth() const;  // (sic) the stored property name
  void SetStrecth(bool value);

  players::TCoolFlash* Flash() const { return flash_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void RemoveMovieFile();

  Host host_;
  players::TCoolFlash* flash_;
  std::filesystem::path ownedFile_;
};

}  // namespace pageobjects
