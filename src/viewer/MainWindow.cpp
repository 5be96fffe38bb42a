#include "viewer/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QResizeEvent>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "bookview/ButtonStrip.h"
#include "bookview/ChromePictures.h"
#include "bookview/WindowText.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageObject.h"
#include "pageobjects/TempFolder.h"
#include "players/MusicPlayer.h"
#include "transitions/Random.h"
#include "viewer/AlbumChoice.h"
#include "viewer/ChromeControls.h"
#include "viewer/CloseRequest.h"
#include "viewer/ContextMenu.h"
#include "viewer/EdgeGrips.h"
#include "viewer/Messages.h"
#include "viewer/MyPanel.h"
#include "viewer/PageCanvas.h"
#include "viewer/SpeedButton.h"
#include "viewer/StripInput.h"
#include "viewer/WindowMover.h"

namespace viewer {

namespace {

// The designed client size, before the first layout.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 527;
// Unroll from right: the style the turn picture is created with.
constexpr int kTurnImageStyle = 15;

QLabel* TransparentLabel(const QString& text, QWidget* parent) {
  auto* label = new TCaptionLabel(text, parent);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAutoFillBackground(false);
  return label;
}

}  // namespace

TfrmMain::TfrmMain(ViewerOptions options) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  options_ = std::move(options);
  setWindowTitle(AppTitle());
  setAcceptDrops(true);  // an album file dropped on the window opens in place of this one
  setFont(bookview::WindowFont());
  resize(kDesignWidth, kDesignHeight);
  BuildDesignedComponents();
  BuildCommands();
  BuildObjectFactory();
  RunGuarded([this] { FormCreate(); });
}

TfrmMain::~TfrmMain() {
  // FormDestroy: the music first, then the objects on show; the album closes last.
  MusicPlayer_.reset();
  ClearPageObjects();
  AlbumStream_.reset();
}

void TfrmMain::BuildDesignedComponents() {
  pnlPage_ = new QWidget(this);
  pnlPage_->setAutoFillBackground(true);
  QPalette white = pnlPage_->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlPage_->setPalette(white);
  imgPage_ = new TPageCanvas(pnlPage_);
  // The captions lie on pnlPage beneath the page panels, which are created later and show them.
  lblLeft_ = TransparentLabel({}, pnlPage_);
  lblRight_ = TransparentLabel({}, pnlPage_);
  lblLeft_->hide();
  lblRight_->hide();

  imgLTurn_ = new TSpeedButton(bookview::TurnButtonPicture(false), pnlPage_);
  imgRTurn_ = new TSpeedButton(bookview::TurnButtonPicture(true), pnlPage_);
  for (TSpeedButton* turn : {imgLTurn_, imgRTurn_}) {
    turn->SetHighlight(false);
    turn->setCursor(Qt::PointingHandCursor);
  }
  imgWave_ = bookview::WavePictures();
  using bookview::StripControl;
  btnPreview_ = new TSpeedButton(bookview::StripButtonGlyph(StripControl::Preview), pnlPage_);
  btnWave_ = new TSpeedButton(bookview::StripButtonGlyph(StripControl::Wave), pnlPage_);
  btnMin_ = new TSpeedButton(bookview::StripButtonGlyph(StripControl::Minimise), pnlPage_);
  btnClose_ = new TSpeedButton(bookview::StripButtonGlyph(StripControl::Close), pnlPage_);
  btnMenu_ = new TSpeedButton(bookview::StripButtonGlyph(StripControl::Menu), pnlPage_);
  chkAuto_ = new TAutoCheck(pnlPage_);
  chkAuto_->setFocusPolicy(Qt::NoFocus);
  lblAuto_ = new TCaptionLabel(bookview::AutoTurnCaption(), pnlPage_);
  // The glyphs alone do not say what the buttons do (a magnifying glass starts the slide show).
  btnPreview_->setToolTip(tr("幻灯放映 (F5)"));
  btnWave_->setToolTip(tr("静音；再按一次恢复声音"));
  btnMin_->setToolTip(tr("最小化"));
  btnClose_->setToolTip(tr("退出相册"));
  btnMenu_->setToolTip(tr("菜单"));
  for (QWidget* automatic : std::initializer_list<QWidget*>{chkAuto_, lblAuto_})
    automatic->setToolTip(tr("每五秒自动翻一页"));
  imgLTurn_->setToolTip(tr("前一页 (PgUp)"));
  imgRTurn_->setToolTip(tr("后一页 (PgDn)"));

  // The stage of the page-turn animation lies above pnlPage and is hidden except during a turn.
  pnlTurnPage_ = new QWidget(this);
  pnlTurnPage_->setEnabled(false);
  pnlTurnPage_->hide();

  connect(btnClose_, &QAbstractButton::clicked, this, [this] { RunGuarded([this] { btnCloseClick(); }); });
  connect(btnMin_, &QAbstractButton::clicked, this, [this] { RunGuarded([this] { btnMinClick(); }); });

  mover_ = new WindowMover(this);
  mover_->SetClickHandler([this](QWidget* sender) { RunGuarded([this, sender] { FollowLink(sender); }); });
  mover_->Watch(this);
  mover_->Watch(pnlPage_);
}

void TfrmMain::FormCreate() {
  desktop_ = options_.desktop ? *options_.desktop : PrimaryDesktop();
  transitions::SeedRandomFromClock();

  const AlbumChoice choice = ChooseAlbum(options_.arguments, options_.ownFile);
  if (!choice.Note().empty()) std::cerr << "ebkview: " << choice.Note() << "\n";
  // Told in the window too, once it is up: a reader who opened the file from a file manager sees
  // no terminal.
  if (const QString message = choice.Message(); !message.isEmpty())
    QMetaObject::invokeMethod(
        this, [message] { ShowMessage(MessageIcon::Warning, message); }, Qt::QueuedConnection);
  if (std::getenv("EBKVIEW_DEBUG") != nullptr) std::cerr << "ebkview: album " << choice.path.string() << "\n";
  albumPath_ = choice.path;

  // The window's parts come before the album, so that a window whose album cannot be read still
  // has its strip and can be closed.
  BuildPanels();
  BuildButtonStrip();
  TurnImage_ = new pageobjects::TPageImage(pnlTurnPage_);
  TurnImage_->SetStyle(kTurnImageStyle);
  TurnImage_->SetStretch(true);
  grips_ = new EdgeGrips(this);
  if (options_.listenForClose) {
    closeRequest_ = new CloseRequest(this);
    connect(closeRequest_, &CloseRequest::CloseRequested, this,
            [this] { RunGuarded([this] { CloseViewer(); }); });
  }
  resizeEvent(nullptr);

  OpenAlbum();
  LoadPage(1, true);
  if (PageCount_ > 3) LoadPage(2, false);
}

void TfrmMain::OpenAlbum() {
  AlbumFault stage = AlbumFault::CannotOpen;
  try {
    AlbumStream_ = album::AlbumSource::FromFile(albumPath_);
    TempFolder_ = pageobjects::TempFolder();
    objectFactory_.SetMovieFolder(TempFolder_);
    TurnSoundFile_ = TempFolder_ / "Turn.wav";
    MusicFile_ = TempFolder_ / "BDMP3.mp3";
    stage = AlbumFault::NoIndex;
    BlockList_ = album::ReadBlockIndex(*AlbumStream_);
    PageCount_ = BlockList_.PageCount;
    // A file that ends in four zero bytes reads as an index of no blocks: there is no album in it.
    if (BlockList_.lines.empty())
      throw std::runtime_error("the file holds no album (its block index is empty)");
    stage = AlbumFault::NoHeader;
    damage_.SetAlbum(albumPath_, PageCount_);
    ReadHeaderBlock();
    if (std::getenv("EBKVIEW_DEBUG") != nullptr)
      std::cerr << "ebkview: opened " << albumPath_.string() << ", " << PageCount_ << " pages\n";
  } catch (const std::exception& e) {
    if (BlockList_.lines.empty()) AlbumStream_.reset();  // no album: nothing more is read from it
    throw std::runtime_error(UnreadableAlbumMessage(albumPath_, stage, e.what()).toStdString());
  }
  startedWithAlbum_ = true;
  setWindowTitle(AlbumWindowTitle(albumPath_));
}

void TfrmMain::BuildPanels() {
  LeftPagePanel_ = new TMyPanel(pnlPage_);
  RightPagePanel_ = new TMyPanel(pnlPage_);
  mover_->Watch(LeftPagePanel_);
  mover_->Watch(RightPagePanel_);
  LeftTurnPanel_ = new TMyPanel(pnlPage_);
  RightTurnPanel_ = new TMyPanel(pnlPage_);
  ButtonStrip_ = new TMyPanel(pnlPage_);

  imgLTurn_->setParent(LeftTurnPanel_);
  imgRTurn_->setParent(RightTurnPanel_);
  for (TSpeedButton* turn : {imgLTurn_, imgRTurn_}) {
    turn->move(0, 0);
    turn->show();
    turn->parentWidget()->resize(turn->size());
    turn->parentWidget()->hide();  // LayoutPages shows them
  }
}

void TfrmMain::BuildButtonStrip() {
  const bookview::StripPlacement placement = bookview::PlaceStrip(width());
  const std::pair<QWidget*, bookview::StripControl> controls[] = {
      {chkAuto_, bookview::StripControl::AutoCheck},  {lblAuto_, bookview::StripControl::AutoCaption},
      {btnPreview_, bookview::StripControl::Preview}, {btnWave_, bookview::StripControl::Wave},
      {btnMin_, bookview::StripControl::Minimise},    {btnClose_, bookview::StripControl::Close},
      {btnMenu_, bookview::StripControl::Menu}};
  for (const auto& [widget, control] : controls) {
    widget->setParent(ButtonStrip_);
    widget->setFixedSize(placement[control].size());
    widget->move(placement[control].topLeft());
    widget->show();
  }
  // The strip is no handle of the window: presses on it, also between its controls, stay on it.
  new StripInput(ButtonStrip_);
  ButtonStrip_->resize(placement.strip.size());
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  if (event != nullptr) QWidget::resizeEvent(event);
  pnlPage_->setGeometry(rect());
  imgPage_->setGeometry(pnlPage_->rect());
  if (ButtonStrip_ != nullptr) ButtonStrip_->move(bookview::PlaceStrip(pnlPage_->width()).strip.topLeft());
  if (grips_ != nullptr) grips_->Place();
}

void TfrmMain::TakeTheKeyboard() {
  if (!isVisible() || CloseRequested()) return;
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void TfrmMain::btnCloseClick() {
  close();
}

void TfrmMain::btnMinClick() {
  showMinimized();
}

// Another program asks the viewer to end. A message box open at that moment (one that reports a
// start or a page that failed) is answered first: its own event loop would keep the program
// running. Commands still waiting in line are dropped.
void TfrmMain::CloseViewer() {
  closeRequested_ = true;
  commands_.DropWaiting();
  EndModalWindows();
  btnCloseClick();
}

}  // namespace viewer
