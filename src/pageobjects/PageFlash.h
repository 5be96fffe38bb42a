#pragma once

#include <filesystem>

#include "album/PageFlash.h"
#include "pageobjects/PageObject.h"

namespace pageobjects {

// A Flash page object. Until a movie player is built in, it shows a stand-in in its rectangle: a
// framed panel with a film glyph and the movie's file name. Like the movie control it stands for,
// it turns a left press into the window's move, opens no context menu and takes no keys.
// The movie file it was given is removed when the object goes away.
class TPageFlash : public PageObject {
  Q_OBJECT

 public:
  explicit TPageFlash(QWidget* parent = nullptr);
  ~TPageFlash() override;

  void Apply(const album::TPageFlash& model);

  bool FollowsClicks() const override { return false; }

  // The movie path: at first the one the control data names, then the extracted file.
  const std::string& Movie() const { return movie_; }
  // Takes the extracted movie file; it is removed with this object (or when replaced).
  void SetMovieFile(const std::filesystem::path& file);

  bool Strecth() const { return strecth_; }  // (sic) the stored property name
  void SetStrecth(bool value) { strecth_ = value; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void RemoveMovieFile();

  std::string movie_;
  std::filesystem::path ownedFile_;
  bool strecth_ = true;
};

}  // namespace pageobjects
