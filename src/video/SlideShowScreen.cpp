/*
 * Composes an album's pages into screen-sized bitmaps for a video. The constructor fixes one scale
 * for the whole show and prepares the background; ShowPage then starts from that background and
 * adds the page's objects in record order. Finished objects are painted into settled_, while a
 * picture in transition is held in revealing_ and laid over a copy of settled_ by Frame. The steps
 * that alter the picture set changed_, and Frame composes anew only when it is set.
 */
#include "video/SlideShowScreen.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

#include "album/HeaderBlock.h"
#include "album/Limits.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "book/BookLayout.h"
#include "book/PageFault.h"
#include "book/WindowParts.h"
#include "bookview/BitmapImage.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelPainter.h"
#include "bookview/MovieStandIn.h"
#include "bookview/PictureAtDrawnSize.h"
#include "bookview/PictureObject.h"
#include "gfx/Color.h"
#include "transitions/Random.h"

namespace video {

namespace {

// The slide-show window's own colour, where no background picture covers it.
const gfx::ColorValue kScreenColour = gfx::SystemColor(15);  // the face of buttons and dialogs

// A writable view of the bitmap's pixels for Qt's painter.
QImage PaintableImage(gfx::Bitmap& bitmap) {
  // The image borrows the bitmap's memory, so painting on it writes straight into the bitmap,
  // which must outlive it and keep its size. Rows are taken as unpadded: 640 pixels are 2560
  // bytes.
  return QImage(reinterpret_cast<uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
}

// Reads a record into its model, raising the record's fault.
void ReadModel(const album::AlbumSource& source, const album::ObjectRecord& record,
               album::PageObjectModel& model, album::NameSet& takenNames, const std::string& context) {
  const std::vector<uint8_t> bytes = album::ReadObjectRecord(source, record);
  album::ReadObjectStream(bytes, model, takenNames, context);
  // Added only after a successful read, so the names of earlier objects are on hand when the next
  // record is read.
  if (!model.Name.empty()) takenNames.insert(model.Name);
}

}  // namespace

// Both sides are raised to at least 1, so the body must work with width_ and height_ and not with
// the raw parameters.
SlideShowScreen::SlideShowScreen(const album::AlbumSource& source, int width, int height)
    : source_(source),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      index_(album::ReadBlockIndex(source)),
      styleBag_(album::kMaxStyle) {
  const album::HeaderBlock header = album::ReadHeaderBlock(source_, index_);
  settings_ = header.settings;
  music_ = album::ReadHeaderItem(source_, header, album::kItemMusic);

  // The show scales the objects so that the page panel's design height fills the screen, for the
  // page on show when it starts: the front cover of an album just opened.
  std::optional<book::PanelSize> panel;
  // An album without pages has no cover to measure; the screen's own size then takes the place of
  // the panel's.
  if (index_.PageCount > 0) {
    const album::PageBlock cover = album::ReadPageBlock(source_, index_, 0);
    panel = book::DesignPanelSize(
        book::LayoutInputFor(cover.record, settings_, gfx::Rect{0, 0, width_, height_}, width_, height_, 0));
  }
  const book::PanelSize size = panel.value_or(book::PanelSize{width_, height_});
  scale_ = book::ComputeSlideScale(width_, height_, size.width, size.height);

  // The background picture is stretched over the screen, decoded for that size.
  ground_ = gfx::Bitmap(width_, height_, gfx::PixelFromColor(kScreenColour));
  // With no picture stored, the plain colour filled in above remains the background.
  const gfx::JpegPicture picture(album::ReadHeaderItem(source_, header, album::kItemSlideShowPicture));
  if (!picture.IsEmpty()) {
    const QImage stretched = bookview::ImageOf(picture.PixelsAtLeast(width_, height_))
                                 .scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    // The conversion to RGB32 gives four bytes a pixel, which is what lets whole rows be copied.
    for (int y = 0; y < height_; ++y)
      std::memcpy(ground_.Row(y), stretched.constScanLine(y), static_cast<size_t>(width_) * 4);
  }
  // Comes last because it copies ground_ into settled_.
  Clear();
}

SlideShowScreen::~SlideShowScreen() = default;

// Returns to the bare background. The pixel budget and the taken names start afresh too, so both
// apply to one page at a time.
void SlideShowScreen::Clear() {
  revealing_.reset();
  settled_ = ground_;
  budget_.Reset();
  takenNames_.clear();
  for (std::string_view name : book::SlideShowPartNames()) takenNames_.emplace(name);
  changed_ = true;
}

bool SlideShowScreen::ShowPage(int page, transitions::Clock& clock, bool reveal,
                               std::vector<std::string>& faults) {
  Clear();
  const album::PageBlock block = album::ReadPageBlock(source_, index_, page);
  // A page that holds one object only shows it at its own size, centred.
  const bool lone = block.records.size() == 1;
  // The conditional in the loop selects one of these two variables and sets it, so both can end up
  // true on a page with mixed results.
  bool anyFault = false;
  bool anyShown = false;
  for (size_t i = 0; i < block.records.size(); ++i) {
    // Pages count from 0 and records from 1, so the cover's first object is "page 0, record 1".
    const std::string context = "page " + std::to_string(page) + ", record " + std::to_string(i + 1);
    (MakeObject(block.records[i], lone, reveal, clock, context, faults) ? anyShown : anyFault) = true;
  }
  // False only when something failed and nothing succeeded. An empty page gives true, and so does
  // one with two good records and a faulty one, whose fault is still in the list.
  return anyShown || !anyFault;
}

bool SlideShowScreen::MakeObject(const album::ObjectRecord& record, bool lone, bool reveal,
                                 transitions::Clock& clock, const std::string& context,
                                 std::vector<std::string>& faults) {
  const std::optional<album::TObjectType> type = album::ObjectTypeFromName(record.typeName);
  // A type name that is not known is passed over without a fault and counts as a success.
  if (!type) return true;
  try {
    MakeObjectOfType(*type, record, lone, reveal, clock, context);
  } catch (const std::exception& e) {
    // Only faults of the album's data are turned into a line of text. Other exceptions travel on
    // to the caller and end the page.
    if (!book::IsAlbumFault(e)) throw;
    faults.push_back(book::FaultLine(context, e.what()));
    revealing_.reset();
    return false;
  }
  return true;
}

void SlideShowScreen::MakeObjectOfType(album::TObjectType type, const album::ObjectRecord& record, bool lone,
                                       bool reveal, transitions::Clock& clock, const std::string& context) {
  switch (type) {
    case album::TObjectType::otImage: {
      album::TPageImage model;
      ReadModel(source_, record, model, takenNames_, context);
      // Counted before MakePicture has any pixels decoded.
      budget_.Charge(book::StoredPicturePixels(model), context);
      MakePicture(model, lone, reveal, clock, context);
      return;
    }
    case album::TObjectType::otLabel: {
      album::TPageLabel model;
      ReadModel(source_, record, model, takenNames_, context);
      budget_.Charge(book::StoredPicturePixels(model), context);
      // Labels keep their design size and font.
      const gfx::Rect placed =
          book::ScaleSlidePlacement(model.Left, model.Top, model.Width, model.Height, true, scale_);
      QRect rect(placed.left, placed.top, std::max(placed.Width(), 0), std::max(placed.Height(), 0));
      if (model.AutoSize) rect.setSize(bookview::LabelAutoSize(model, rect.width()));
      // What the screen shows of it is drawn, and counted.
      const QRect shown =
          rect.intersected(QRect(0, 0, width_, height_))
              .intersected(QRect(rect.topLeft(), QSize(album::kMaxLabelSide, album::kMaxLabelSide)));
      // Widened to 64 bits before multiplying, so a large area cannot overflow an int. A label 300
      // by 200 whose left edge is at 1800 on a screen 1920 wide counts as 120 by 200, 24000
      // pixels, if nothing else cuts it.
      budget_.Charge(static_cast<int64_t>(std::max(shown.width(), 0)) * std::max(shown.height(), 0), context);
      bookview::DecodeLabelPictures(model);
      if (model.Visible)
        Settle([&](QImage& settled) {
          QPainter painter(&settled);
          // Moving the origin to the label's corner first puts the clip and the label's rectangle
          // in the same local coordinates, starting at 0, 0.
          painter.translate(rect.topLeft());
          painter.setClipRect(QRect(QPoint(0, 0), rect.size()));
          bookview::PaintLabel(painter, model, QRect(QPoint(0, 0), rect.size()));
        });
      return;
    }
    case album::TObjectType::otFlash: {
      album::TPageFlash model;
      ReadModel(source_, record, model, takenNames_, context);
      const gfx::Rect placed =
          book::ScaleSlidePlacement(model.Left, model.Top, model.Width, model.Height, false, scale_);
      const QRect rect(placed.left, placed.top, std::max(placed.Width(), 0), std::max(placed.Height(), 0));
      // A video plays no movies: the movie shows its stand-in.
      if (model.Visible)
        Settle([&](QImage& settled) {
          QPainter painter(&settled);
          painter.translate(rect.topLeft());
          painter.setClipRect(QRect(QPoint(0, 0), rect.size()));
          bookview::PaintMovieStandIn(painter, QRect(QPoint(0, 0), rect.size()),
                                      bookview::StoredMovieName(model.ControlData));
        });
      return;
    }
    default:
      return;  // movie files, books, pages, sounds: nothing to show
  }
}

// Takes one picture from its record to finished pixels: place it, count and decode it, run its
// transition, then paint its final state into settled_. The size must be set before
// DrawnPictureSize is asked, since the decoding size follows from it.
void SlideShowScreen::MakePicture(const album::TPageImage& model, bool lone, bool reveal,
                                  transitions::Clock& clock, const std::string& context) {
  auto show = std::make_unique<transitions::TImageShow>();
  bookview::ApplyPictureRecord(*show, model);
  const gfx::Rect placed =
      book::ScaleSlidePlacement(model.Left, model.Top, model.Width, model.Height, false, scale_);
  gfx::Rect at = placed;
  if (lone) {
    int width = placed.Width();
    int height = placed.Height();
    show->CanAutoSize(width, height);  // the picture's own size, when it has one
    at = book::PlaceLonePicture(width, height, width_, height_);
  }
  show->SetSize(at.Width(), at.Height());
  const gfx::JpegSize drawn = bookview::DrawnPictureSize(*show, 1.0);
  budget_.Charge(bookview::PictureObjectPixels(at.Width(), at.Height(), drawn), context);
  bookview::GivePicturePixels(*show, model.Picture, drawn);
  // Style 1 stands for a style chosen at random.
  if (show->Style() == 1) show->SetStyle(styleBag_.Draw([](int n) { return transitions::RandomInt(n); }));
  const gfx::Rect rect = gfx::Rect::FromSize(at.left, at.top, show->Width(), show->Height());

  transitions::ShowHooks hooks;
  // The hooks paint nothing and only mark the frame as out of date, so several repaints between
  // two calls of Frame cost one composition.
  hooks.repaintNow = [this](const gfx::Rect&) { changed_ = true; };
  hooks.invalidate = [this](const gfx::Rect&) { changed_ = true; };
  show->SetHooks(std::move(hooks));
  show->SetClock(clock);
  // Must be in place before Execute, because a Frame call made while the transition runs finds the
  // moving picture here.
  revealing_ = std::move(show);
  // A hidden picture gets an empty rectangle: its transition still runs, but Frame leaves it out.
  revealingRect_ = model.Visible ? rect : gfx::Rect{};
  changed_ = true;
  if (reveal)
    revealing_->Execute();
  else
    bookview::ShowWithoutTransition(*revealing_);
  // Moving it out leaves revealing_ null, so Frame does not paint the picture a second time over
  // its settled copy.
  const std::unique_ptr<transitions::TImageShow> done = std::move(revealing_);
  done->SetHooks({});
  if (!model.Visible) return;
  Settle([&](QImage& settled) {
    QPainter painter(&settled);
    const QRect own(0, 0, rect.Width(), rect.Height());
    painter.translate(rect.left, rect.top);
    painter.setClipRect(own);
    gfx::Bitmap canvas;
    bookview::PaintPictureObject(painter, *done, own, canvas);
  });
}

// Draws directly into settled_, so each object covers those settled before it and stays until the
// next Clear.
void SlideShowScreen::Settle(const std::function<void(QImage& settled)>& draw) {
  QImage settled = PaintableImage(settled_);
  draw(settled);
  changed_ = true;
}

const gfx::Bitmap& SlideShowScreen::Frame() {
  if (!changed_) return frame_;
  // Cleared before the painting, so that a change reported during it is kept for the next call.
  changed_ = false;
  // Works on a copy, so the moving picture never leaves traces in settled_. The reference returned
  // shows new content after a later call recomposes the frame.
  frame_ = settled_;
  if (revealing_ && !revealingRect_.IsEmpty()) {
    QImage frame = PaintableImage(frame_);
    QPainter painter(&frame);
    const QRect own(0, 0, revealingRect_.Width(), revealingRect_.Height());
    painter.translate(revealingRect_.left, revealingRect_.top);
    painter.setClipRect(own);
    bookview::PaintPictureObject(painter, *revealing_, own, canvas_);
  }
  return frame_;
}

}  // namespace video
