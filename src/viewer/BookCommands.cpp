// Turning the pages: the six navigation commands with the page-turn animation, automatic turning,
// the mute switch and the commands of the context menu.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <tuple>

#include "album/PageBlock.h"
#include "bookview/ChromePictures.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/RightClickMenu.h"
#include "players/MusicPlayer.h"
#include "viewer/ContextMenu.h"
#include "viewer/EventHook.h"
#include "viewer/LinkOpener.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"
#include "viewer/MyPanel.h"
#include "viewer/ReadingComforts.h"
#include "viewer/SpeedButton.h"
#include "viewer/StripInput.h"
#include "viewer/TurnStage.h"

namespace viewer {

namespace {

// Automatic turning turns one spread every five seconds.
constexpr int kAutoTurnInterval = 5000;

}  // namespace

void TfrmMain::BuildCommands() {
  popProperty_ = new ContextMenu(this);
  new pageobjects::RightClickMenu(this, [this](QPoint at) { popProperty_->Popup(at); });
  Timer1_ = new QTimer(this);
  Timer1_->setInterval(kAutoTurnInterval);

  const auto on = [this](auto* sender, auto signal, void (TfrmMain::*handler)()) {
    connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
  };
  // The commands that change the page are posted: they run from the event loop, never inside the
  // event (a key, a button's release, the window's activation) that asked for them.
  const auto posted = [this](auto* sender, auto signal, void (TfrmMain::*handler)()) {
    connect(sender, signal, this, [this, handler] { PostCommand(handler); });
  };
  posted(popProperty_->mnuNext, &QAction::triggered, &TfrmMain::mnuNextClick);
  posted(popProperty_->mnuPre, &QAction::triggered, &TfrmMain::mnuPreClick);
  posted(popProperty_->N18, &QAction::triggered, &TfrmMain::N18Click);
  posted(popProperty_->N19, &QAction::triggered, &TfrmMain::N19Click);
  posted(popProperty_->N40, &QAction::triggered, &TfrmMain::N40Click);
  posted(popProperty_->N41, &QAction::triggered, &TfrmMain::N41Click);
  on(popProperty_->N1, &QAction::triggered, &TfrmMain::N1Click);
  on(popProperty_->N13, &QAction::triggered, &TfrmMain::N13Click);
  on(popProperty_->N38, &QAction::triggered, &TfrmMain::N38Click);
  // A checkable item has already moved its check mark when it reports the click; the handlers
  // read the mark as it was and change it themselves.
  // Switching automatic turning on turns a spread.
  for (const auto& entry : {std::tuple{popProperty_->mnuAuto, &TfrmMain::mnuAutoClick, true},
                            std::tuple{popProperty_->mnuWave, &TfrmMain::mnuWaveClick, false}}) {
    QAction* action = std::get<0>(entry);
    const auto handler = std::get<1>(entry);
    const bool turns = std::get<2>(entry);
    connect(action, &QAction::triggered, this, [this, action, handler, turns](bool checked) {
      action->setChecked(!checked);
      turns ? PostCommand(handler) : RunGuarded([this, handler] { (this->*handler)(); });
    });
  }
  posted(imgLTurn_, &QAbstractButton::clicked, &TfrmMain::imgLTurnClick);
  posted(imgRTurn_, &QAbstractButton::clicked, &TfrmMain::imgRTurnClick);
  on(btnWave_, &QAbstractButton::clicked, &TfrmMain::btnWaveClick);
  on(btnMenu_, &QAbstractButton::clicked, &TfrmMain::btnMenuClick);
  on(btnPreview_, &QAbstractButton::clicked, &TfrmMain::N13Click);
  posted(chkAuto_, &QAbstractButton::clicked, &TfrmMain::chkAutoClick);
  on(Timer1_, &QTimer::timeout, &TfrmMain::Timer1Timer);
  new StripInput(lblAuto_, [this] { PostCommand(&TfrmMain::lblAutoClick); });
  // The first activation may switch automatic turning on, which turns a spread at once: Qt is then
  // still telling its windows which one is active.
  new EventHook(this, QEvent::WindowActivate, [this](QEvent*) {
    NoteForDebugging("book active");
    PostCommand(&TfrmMain::FormActivate);
  });
  // Further keys, the wheel, the keys help, the closer look and the overview.
  new ReadingComforts(*this);
}

void TfrmMain::PostCommand(void (TfrmMain::*handler)()) {
  // Dropped with the window when it goes first.
  QMetaObject::invokeMethod(
      this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); }, Qt::QueuedConnection);
}

// --- Navigation.

void TfrmMain::mnuNextClick() {
  commands_.Run([this] { Navigate(book::Command::Next); });
}

void TfrmMain::mnuPreClick() {
  commands_.Run([this] { Navigate(book::Command::Previous); });
}

void TfrmMain::N18Click() {
  commands_.Run([this] { Navigate(book::Command::FrontCover); });
}

void TfrmMain::N19Click() {
  commands_.Run([this] { Navigate(book::Command::BackCover); });
}

void TfrmMain::N40Click() {
  commands_.Run([this] { Navigate(book::Command::FirstPage); });
}

void TfrmMain::N41Click() {
  commands_.Run([this] { Navigate(book::Command::LastPage); });
}

void TfrmMain::imgLTurnClick() {
  mnuPreClick();
}

void TfrmMain::imgRTurnClick() {
  mnuNextClick();
}

void TfrmMain::Navigate(book::Command command) {
  if (!AlbumStream_) return;
  const book::NavigationPlan plan = book::PlanNavigation(command, CurrentPage_, PageCount_);
  if (!plan.acts) return;
  // The stage comes down at the end whatever happens, also when a page fails to load.
  TurnStage stage(pnlPage_, pnlTurnPage_, TurnImage_, turnSnapshot_);
  TurnStage::HideAtEnd hide(stage);
  if (plan.turns) PrepareTurn();
  ShowPlannedPages(plan);
  if (plan.turns) RunTurn(command == book::Command::Previous);
  NoteForDebugging("showing page " + std::to_string(CurrentPage_));
}

void TfrmMain::ShowPlannedPages(const book::NavigationPlan& plan) {
  ClearPageObjects();
  for (const book::PageLoad& load : plan.loads) LoadPage(load.page, load.left);
  if (plan.hideRightCaption) {
    lblRight_->hide();
    RightPagePanel_->repaint();
  }
}

void TfrmMain::PrepareTurn() {
  if (PageRecord_.PageKind != album::kInnerPageKind || TurnImage_ == nullptr) return;
  TurnStage(pnlPage_, pnlTurnPage_, TurnImage_, turnSnapshot_).Freeze();
}

void TfrmMain::RunTurn(bool back) {
  if (TurnImage_ == nullptr) return;
  TurnStage stage(pnlPage_, pnlTurnPage_, TurnImage_, turnSnapshot_);
  TurnStage::HideAtEnd hide(stage);
  if (PageRecord_.PageKind != album::kInnerPageKind) return;  // to or from a cover: no sound
  NoteForDebugging("turning to page " + std::to_string(CurrentPage_));
  // From the front cover the stage was never raised: the sound plays, nothing is animated.
  stage.Reveal(back, [this] { StartTurnSound(TurnSoundFile_, Muted()); });
}

// --- Automatic turning.

void TfrmMain::mnuAutoClick() {
  commands_.Run([this] { popProperty_->mnuAuto->isChecked() ? SwitchAutoOff() : SwitchAutoOn(); });
}

void TfrmMain::chkAutoClick() {
  const bool on = chkAuto_->isChecked();
  commands_.Run([this, on] { on ? SwitchAutoOn() : SwitchAutoOff(); });
}

void TfrmMain::lblAutoClick() {
  chkAuto_->setChecked(!chkAuto_->isChecked());
  chkAutoClick();
}

void TfrmMain::Timer1Timer() {
  commands_.Run([this] { AutoTurnTick(); });
}

void TfrmMain::FormActivate() {
  if (Activated_) return;
  Activated_ = true;
  if (PageCount_ <= 3) Settings_.AutoTurn = 0;
  commands_.Run([this] { Settings_.AutoTurn != 0 ? SwitchAutoOn() : SwitchAutoOff(); });
}

void TfrmMain::SwitchAutoOn() {
  popProperty_->mnuAuto->setChecked(true);
  chkAuto_->setChecked(true);
  Timer1_->start();
  AutoTurnTick();
}

void TfrmMain::SwitchAutoOff() {
  popProperty_->mnuAuto->setChecked(false);
  chkAuto_->setChecked(false);
  Timer1_->stop();
}

// One spread forward, or off on the back cover. The timer rests during the turn, so that ticks
// do not pile up behind a slow one, and counts its five seconds again from the turn's end. A turn
// that fails switches automatic turning off before its error is shown: the page that failed would
// fail again at every tick.
void TfrmMain::AutoTurnTick() {
  if (CurrentPage_ == PageCount_ - 1) {
    SwitchAutoOff();
    return;
  }
  Timer1_->stop();
  try {
    Navigate(book::Command::Next);
  } catch (...) {
    SwitchAutoOff();
    throw;
  }
  Timer1_->start();
}

// --- Mute.

bool TfrmMain::Muted() const {
  return popProperty_->mnuWave->isChecked();
}

void TfrmMain::mnuWaveClick() {
  ToggleMuteCheck();
  ApplyMuteToMusic();
  ToggleWaveGlyph();
}

void TfrmMain::btnWaveClick() {
  ToggleWaveGlyph();
  ToggleMuteCheck();
  ApplyMuteToMusic();
}

void TfrmMain::ToggleWaveGlyph() {
  const bool muted = btnWave_->Tag() != 1;
  btnWave_->SetGlyph(bookview::WaveGlyph(muted));
  btnWave_->SetTag(muted ? 1 : 0);
}

void TfrmMain::ToggleMuteCheck() {
  popProperty_->mnuWave->setChecked(!popProperty_->mnuWave->isChecked());
}

// A player whose music never started has nothing to pause or resume.
void TfrmMain::ApplyMuteToMusic() {
  if (!MusicPlayer_ || !musicStarted_) return;
  if (Muted()) {
    MusicPlayer_->Pause();
  } else {
    MusicPlayer_->Play();
  }
}

// --- The menu's own commands.

// The menu hangs below the button that was clicked. The place comes from the button, not from the
// pointer's position on the screen, which a Wayland desktop does not tell its programs.
void TfrmMain::btnMenuClick() {
  popProperty_->Popup(btnMenu_->mapToGlobal(QPoint(0, btnMenu_->height())));
}

void TfrmMain::N1Click() {
  if (const std::optional<QUrl> page = HomePageAddress()) OpenWebAddress(*page);
}

void TfrmMain::N38Click() {
  close();
}

}  // namespace viewer
