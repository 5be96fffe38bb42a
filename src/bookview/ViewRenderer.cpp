#include "bookview/ViewRenderer.h"

#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <variant>

#include "album/AsciiCase.h"
#include "album/CodePage.h"
#include "album/HeaderBlock.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageBlock.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "book/BookLayout.h"
#include "book/GoToPage.h"
#include "book/ObjectBudget.h"
#include "book/ObjectPlacement.h"
#include "book/PageBackground.h"
#include "book/PageCaption.h"
#include "book/PageFault.h"
#include "book/WindowParts.h"
#include "bookview/BitmapImage.h"
#include "bookview/BrokenMark.h"
#include "bookview/ButtonStrip.h"
#include "bookview/ChromePictures.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelPainter.h"
#include "bookview/MovieStandIn.h"
#include "bookview/PictureAtDrawnSize.h"
#include "bookview/PictureObject.h"
#include "bookview/WindowText.h"

namespace bookview {

namespace {

// The window turns pages by itself once active when the album asks for it and has more than one
// spread.
constexpr int kFewestPagesForAutoTurn = 4;

// A live widget takes no negative size.
QRect WidgetRect(const gfx::Rect& placed) {
  return QRect(placed.left, placed.top, std::max(placed.Width(), 0), std::max(placed.Height(), 0));
}

std::string PageName(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d", page);
  return name;
}

// A page object as the window holds it after making it: its rectangle on its page panel and
// what it draws.
struct DrawnPicture {
  std::shared_ptr<transitions::TImageShow> show;
};
struct DrawnFlash {
  QString movieName;
};
struct DrawnMark {
  QString name;
  MarkReason reason = MarkReason::Damaged;
};
struct PlacedObject {
  bool left = true;  // on the left page panel, or the right
  bool visible = true;
  QRect rect;
  std::variant<DrawnPicture, album::TPageLabel, DrawnFlash, DrawnMark> drawn;
};

// What the window shows of a view once its pages are loaded.
struct ViewState {
  std::optional<book::BookLayout> layout;
  int pageKind = -1;
  int extraHeight = 0;
  // The page-number captions where they stand; no text: hidden.
  struct Caption {
    QString text;
    QRect box;
  };
  Caption leftCaption, rightCaption;
  std::vector<PlacedObject> objects;
  album::NameSet takenNames;
};

}  // namespace

std::vector<BookView> AllViews(int pageCount) {
  std::vector<BookView> views;
  if (pageCount <= 0) return views;
  views.push_back(ViewOfPage(0, pageCount));
  for (int page = 1; page < pageCount - 1; page += 2) views.push_back(ViewOfPage(page, pageCount));
  if (pageCount > 1) views.push_back(ViewOfPage(pageCount - 1, pageCount));
  return views;
}

BookView ViewOfPage(int page, int pageCount) {
  BookView view{{}, book::PlanGoToPage(page, pageCount)};
  if (!view.plan.acts) return view;
  const int first = view.plan.loads.front().page;
  if (first == 0) {
    view.name = "cover";
  } else if (first == pageCount - 1) {
    view.name = "back";
  } else if (view.plan.loads.size() == 1) {
    view.name = "page-" + PageName(first);
  } else {
    view.name = "pages-" + PageName(first) + "-" + PageName(view.plan.loads.back().page);
  }
  return view;
}

ViewRenderer::ViewRenderer(const album::AlbumSource& source, ScreenSize screen)
    : source_(source), screen_(screen) {
  index_ = album::ReadBlockIndex(source_);
  pageCount_ = index_.PageCount;
  const album::HeaderBlock header = album::ReadHeaderBlock(source_, index_);
  settings_ = header.settings;
  const auto picture = [&](album::HeaderItem item) {
    gfx::JpegPicture jpeg(album::ReadHeaderItem(source_, header, item));
    if (!jpeg.IsEmpty()) jpeg.Width();  // a broken skin fails here, as it fails the window's start
    return jpeg;
  };
  cover_ = picture(album::kItemCoverPicture);
  backCover_ = picture(album::kItemBackCoverPicture);
  leftPage_ = picture(album::kItemLeftPagePicture);
  rightPage_ = picture(album::kItemRightPagePicture);
}

namespace {

class ViewBuilder {
 public:
  ViewBuilder(const album::AlbumSource& source, const album::BlockIndex& index,
              const album::TAlbumSettings& settings, ScreenSize screen)
      : source_(source), index_(index), settings_(settings), screen_(screen) {
    for (std::string_view name : book::WindowPartNames()) state_.takenNames.emplace(name);
  }

  // A page whose block cannot be read is marked whole; an object that fails is marked in its
  // place and the page's other objects are made, as in the window. Each fault is added to `faults`.
  void LoadPage(int page, bool left, std::vector<std::string>& faults) {
    std::optional<album::PageBlock> block;
    try {
      block = album::ReadPageBlock(source_, index_, page);
    } catch (const std::exception& e) {
      faults.push_back(e.what());
    }
    record_ = block ? block->record
                    : book::RecordOfUnreadablePage(album::ReadPageRecordAlone(source_, index_, page), page,
                                                   index_.PageCount);
    if (record_.PageKind != state_.pageKind) LayOut();
    ShowPageNumber(page, left);
    if (!block) {
      const QRect panel = ToQRect(left ? state_.layout->leftPagePanel : state_.layout->rightPagePanel);
      state_.objects.push_back(
          {left, true, QRect(QPoint(0, 0), panel.size()), DrawnMark{PageMarkName(page, index_.PageCount)}});
      return;
    }
    for (size_t i = 0; i < block->records.size(); ++i) {
      const std::string context = "page " + std::to_string(page) + ", record " + std::to_string(i + 1);
      MakeObject(page, left, block->records[i], context, faults);
    }
  }

  void HideRightCaption() { state_.rightCaption.text.clear(); }
  const ViewState& State() const { return state_; }
  const album::TPageRecord& Record() const { return record_; }

 private:
  void LayOut() {
    const book::LayoutInput input =
        book::LayoutInputFor(record_, settings_, gfx::Rect{0, 0, screen_.width, screen_.height},
                             screen_.width, screen_.height, state_.extraHeight);
    state_.layout = book::ComputeBookLayout(input);
    state_.pageKind = record_.PageKind;
    state_.extraHeight = state_.layout->extraHeight;
  }

  void ShowPageNumber(int page, bool left) {
    if (!book::PageHasCaption(page, index_.PageCount)) {
      state_.leftCaption.text.clear();
      state_.rightCaption.text.clear();
      return;
    }
    ViewState::Caption& caption = left ? state_.leftCaption : state_.rightCaption;
    caption.text =
        QString::fromStdString(book::PageCaptionText(page, index_.PageCount, settings_.ShowPageTotal != 0));
    caption.box.setSize(CaptionSize(caption.text));
    // A position the album does not know leaves the caption where it stood.
    const auto place =
        book::PageCaptionPosition(settings_.PageNumberPosition, left, state_.layout->clientWidth,
                                  state_.layout->clientHeight, caption.box.width(), caption.box.height());
    if (place) caption.box.moveTo(place->x, place->y);
  }

  // The object of a record as the window makes it: read, given its properties, placed and sized.
  // An invisible object is made all the same (its faults count) but draws nothing.
  void MakeObject(int page, bool left, const album::ObjectRecord& record, const std::string& context,
                  std::vector<std::string>& faults) {
    const std::optional<album::TObjectType> type = album::ObjectTypeFromName(record.typeName);
    if (!type) return;
    switch (*type) {
      case album::TObjectType::otImage:
        return MakeGuarded<album::TPageImage>(
            page, left, record, context, faults, [&](album::TPageImage& model) {
              const gfx::Rect placed = Place(page, model);
              auto show = std::make_shared<transitions::TImageShow>();
              ApplyPictureRecord(*show, model);
              show->SetSize(placed.Width(), placed.Height());
              const gfx::JpegSize drawn = DrawnPictureSize(*show, 1.0);
              budget_.Charge(PictureObjectPixels(placed.Width(), placed.Height(), drawn), context);
              GivePicturePixels(*show, model.Picture, drawn);
              ShowWithoutTransition(*show);
              const QRect rect(placed.left, placed.top, show->Width(), show->Height());
              state_.objects.push_back({left, model.Visible, rect, DrawnPicture{show}});
            });
      case album::TObjectType::otLabel:
        return MakeGuarded<album::TPageLabel>(
            page, left, record, context, faults, [&](album::TPageLabel& model) {
              QRect rect = WidgetRect(Place(page, model));
              if (model.AutoSize) rect.setSize(LabelAutoSize(model, rect.width()));
              state_.objects.push_back({left, model.Visible, rect, model});
              // A corrupt picture leaves the label drawn without it; the fault is told all the same.
              DecodeLabelPictures(std::get<album::TPageLabel>(state_.objects.back().drawn));
            });
      case album::TObjectType::otFlash:
        return MakeGuarded<album::TPageFlash>(
            page, left, record, context, faults, [&](album::TPageFlash& model) {
              const QRect rect = WidgetRect(Place(page, model));
              state_.objects.push_back(
                  {left, model.Visible, rect, DrawnFlash{StoredMovieName(model.ControlData)}});
            });
      default:
        return;  // movie data, books, pages, sounds and video records draw nothing
    }
  }

  // Reads the record, charges its stored pictures and runs `make` on the model. A fault on the way
  // is added to `faults`, and the object gives way to a mark in its place unless it still shows.
  template <class Model, class Make>
  void MakeGuarded(int page, bool left, const album::ObjectRecord& record, const std::string& context,
                   std::vector<std::string>& faults, Make make) {
    Model model;
    bool readWhole = false;
    const size_t objectsBefore = state_.objects.size();
    try {
      Read(record, model, context);
      readWhole = true;
      // What the object holds is charged to the view's budget before it is taken, as in the window.
      budget_.Charge(book::StoredPicturePixels(model), context);
      make(model);
    } catch (const std::exception& e) {
      faults.push_back(book::FaultLine(context, e.what()));
      const book::FaultKind kind = book::KindOfFault(e, false);
      if (book::ObjectShowsDespite(kind, std::is_same_v<Model, album::TPageLabel>, readWhole)) return;
      state_.objects.resize(objectsBefore);
      const MarkReason reason =
          kind == book::FaultKind::OverBudget ? MarkReason::OverBudget : MarkReason::Damaged;
      QString name = QString::fromStdString(album::Utf8FromCp936(model.Name));
      if constexpr (std::is_same_v<Model, album::TPageImage>)
        if (!model.FileName.empty()) name = QString::fromStdString(album::Utf8FromCp936(model.FileName));
      state_.objects.push_back({left, true, BrokenMarkRect(Place(page, model)), DrawnMark{name, reason}});
    }
  }

  // Reads the record into the model; a record that fails half way leaves the model with what was
  // read before the fault (its placement, most often), and raises the fault.
  void Read(const album::ObjectRecord& record, album::PageObjectModel& model, const std::string& context) {
    const std::vector<uint8_t> bytes = album::ReadObjectRecord(source_, record);
    album::ReadObjectStream(bytes, model, state_.takenNames, context);
    if (!model.Name.empty()) state_.takenNames.insert(model.Name);
  }

  gfx::Rect Place(int page, const album::PageObjectModel& model) const {
    book::PlacementScale scale;
    scale.scale = state_.layout ? state_.layout->scale : 100;
    scale.extraHeight = state_.extraHeight;
    scale.onCover = book::ScalesAsCover(page, index_.PageCount);
    scale.screenWidth = screen_.width;
    scale.pageWidth = record_.PageWidth;
    return book::ScalePlacement(model.Left, model.Top, model.Width, model.Height, scale);
  }

  const album::AlbumSource& source_;
  const album::BlockIndex& index_;
  const album::TAlbumSettings& settings_;
  ScreenSize screen_;
  album::TPageRecord record_;
  ViewState state_;
  book::ObjectBudget budget_;
};

void PaintObject(QPainter& painter, PlacedObject& object) {
  painter.save();
  painter.translate(object.rect.topLeft());
  painter.setClipRect(QRect(QPoint(0, 0), object.rect.size()), Qt::IntersectClip);
  const QRect own(QPoint(0, 0), object.rect.size());
  if (auto* picture = std::get_if<DrawnPicture>(&object.drawn)) {
    gfx::Bitmap canvas;
    PaintPictureObject(painter, *picture->show, own, canvas);
  } else if (auto* label = std::get_if<album::TPageLabel>(&object.drawn)) {
    PaintLabel(painter, *label, own);  // what the page panel shows of it, as the window draws it
  } else if (auto* flash = std::get_if<DrawnFlash>(&object.drawn)) {
    PaintMovieStandIn(painter, own, flash->movieName);
  } else if (auto* mark = std::get_if<DrawnMark>(&object.drawn)) {
    PaintBrokenMark(painter, own, mark->name, mark->reason);
  }
  painter.restore();
}

}  // namespace

QImage ViewRenderer::Render(const book::NavigationPlan& plan, std::vector<std::string>& faults,
                            book::BookLayout* layoutOut) const {
  ViewBuilder builder(source_, index_, settings_, screen_);
  for (const book::PageLoad& load : plan.loads) builder.LoadPage(load.page, load.left, faults);
  if (plan.hideRightCaption) builder.HideRightCaption();
  ViewState state = builder.State();
  if (!state.layout) return {};
  const book::BookLayout& layout = *state.layout;
  if (layoutOut != nullptr) *layoutOut = layout;

  gfx::Bitmap background;
  book::PaintPageBackground(background, layout, {cover_, backCover_, leftPage_, rightPage_});
  QImage image = ImageOf(background).copy();
  if (image.isNull()) return image;
  QPainter painter(&image);

  // The window's parts from the bottom up, as they lie on top of each other.
  for (const ViewState::Caption* caption : {&state.leftCaption, &state.rightCaption})
    if (!caption->text.isEmpty()) PaintCaption(painter, caption->box, caption->text);

  for (bool left : {true, false}) {
    const QRect panel = ToQRect(left ? layout.leftPagePanel : layout.rightPagePanel);
    painter.save();
    painter.translate(panel.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), panel.size()));
    for (PlacedObject& object : state.objects)
      if (object.left == left && object.visible) PaintObject(painter, object);
    painter.restore();
  }

  if (layout.leftTurnVisible)
    painter.drawImage(layout.leftTurnPosition.x, layout.leftTurnPosition.y, TurnButtonPicture(false));
  if (layout.rightTurnVisible)
    painter.drawImage(layout.rightTurnPosition.x, layout.rightTurnPosition.y, TurnButtonPicture(true));
  const bool autoTurning = settings_.AutoTurn != 0 && pageCount_ >= kFewestPagesForAutoTurn;
  PaintStrip(painter, PlaceStrip(layout.clientWidth), autoTurning, false);
  return image;
}

}  // namespace bookview
