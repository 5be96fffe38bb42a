#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "album/AlbumSettings.h"
#include "album/AlbumSource.h"
#include "album/AsciiCase.h"
#include "album/BlockIndex.h"
#include "album/ObjectType.h"
#include "album/PageBlock.h"
#include "book/ObjectBudget.h"
#include "book/SlidePlacement.h"
#include "book/StyleBag.h"
#include "gfx/Bitmap.h"
#include "gfx/JpegPicture.h"
#include "transitions/Clock.h"
#include "transitions/ImageShow.h"

namespace video {

// The slide show of an album on a screen of a given size, drawn without a window: the background
// picture stretched over the screen, and the objects of the page on show built as the slide-show
// window builds them: placed by the show's scale (a page's only picture at its own size,
// centred), labels at their design size, Flash movies by their stand-in, and each picture
// revealed by its transition, style 1 standing for a style drawn from the show's style bag with
// the program's random generator.
//
// Both the video and a still of a slide-show page draw through it, so they show the same pixels.
// The show is taken as started on the album just opened (on its front cover): its objects are
// scaled from the page panel's design size of that page.
class SlideShowScreen {
 public:
  // Reads the album's block index and header block (settings, background picture); their faults
  // are raised.
  SlideShowScreen(const album::AlbumSource& source, int width, int height);
  ~SlideShowScreen();
  SlideShowScreen(const SlideShowScreen&) = delete;
  SlideShowScreen& operator=(const SlideShowScreen&) = delete;

  int PageCount() const { return index_.PageCount; }
  const album::TAlbumSettings& Settings() const { return settings_; }
  // The album's music as stored (empty when it has none).
  const std::vector<uint8_t>& Music() const { return music_; }
  // The screen's size.
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Builds page `page` on the screen in place of the page on show. With `reveal`, every picture
  // runs its transition paced by `clock`, one after the other, as the window runs them; without,
  // every picture shows at once. An object that cannot be shown is left out and its fault added to
  // `faults`, as the window leaves it out; a page whose block cannot be read raises its error.
  // Returns whether the page shows anything: a page whose every object failed is dropped, as the
  // window drops it.
  bool ShowPage(int page, transitions::Clock& clock, bool reveal, std::vector<std::string>& faults);
  // Only the background shows.
  void Clear();

  // The screen as it stands now, B, G, R, X. Composed again only when something changed.
  const gfx::Bitmap& Frame();
  // The frame changed since the last call of Frame (the caller converts it again).
  bool Changed() const { return changed_; }

 private:
  // Makes and shows one object; false when its fault left it out.
  bool MakeObject(const album::ObjectRecord& record, bool lone, bool reveal, transitions::Clock& clock,
                  const std::string& context, std::vector<std::string>& faults);
  void MakeObjectOfType(album::TObjectType type, const album::ObjectRecord& record, bool lone, bool reveal,
                        transitions::Clock& clock, const std::string& context);
  void MakePicture(const album::TPageImage& model, bool lone, bool reveal, transitions::Clock& clock,
                   const std::string& context);
  // Draws a finished object onto the settled layers.
  void Settle(const std::function<void(QImage& settled)>& draw);

  const album::AlbumSource& source_;
  int width_;
  int height_;
  album::BlockIndex index_;
  album::TAlbumSettings settings_;
  std::vector<uint8_t> music_;
  book::SlideScale scale_;
  book::StyleBag styleBag_;
  book::ObjectBudget budget_;
  album::NameSet takenNames_;

  gfx::Bitmap ground_;   // the background at the screen's size
  gfx::Bitmap settled_;  // the background and every object made and revealed
  gfx::Bitmap frame_;    // the settled layers and the picture being revealed
  std::unique_ptr<transitions::TImageShow> revealing_;
  gfx::Rect revealingRect_;
  gfx::Bitmap canvas_;  // the picture control drawn whole, when its frame does not cover it
  bool changed_ = true;
};

}  // namespace video
