#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "album/AlbumSettings.h"
#include "album/AlbumSource.h"
#include "album/AsciiCase.h"
#include "album/BlockIndex.h"
#include "album/PageBlock.h"
#include "book/Navigation.h"
#include "book/PageFault.h"
#include "bookview/BrokenMark.h"
#include "gfx/JpegPicture.h"
#include "pageobjects/PageObjectFactory.h"
#include "viewer/CommandQueue.h"
#include "viewer/DamageReport.h"
#include "viewer/Desktop.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace players {
class MusicPlayer;
}
namespace pageobjects {
class PageObject;
class TPageFlash;
class TPageImage;
}  // namespace pageobjects

namespace slideshow {
class TfrmPreview;
}

namespace viewer {

class CloseRequest;
class ContextMenu;
class EdgeGrips;
class TMyPanel;
class TPageCanvas;
class TSpeedButton;
class WindowMover;

// How a start is set up. The defaults are those of the program; tests give an album, a desktop
// and no close socket.
struct ViewerOptions {
  QStringList arguments;                             // the command line after the program name
  std::filesystem::path ownFile = "/proc/self/exe";  // read when no album argument is usable
  std::optional<DesktopMetrics> desktop;             // default: the primary screen
  bool listenForClose = true;                        // SIGTERM, SIGINT and the close socket
};

// The book window: a borderless window that shows the album as a front cover, spreads of two
// pages, or a back cover, with the page objects of the pages on show.
class TfrmMain : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmMain(ViewerOptions options = {});
  ~TfrmMain() override;

  // True once the album's block index and header block were read at start.
  bool StartedWithAlbum() const { return startedWithAlbum_; }
  // Whether a page of the album holds a Flash movie (damaged pages are skipped).
  bool AlbumHoldsFlash() const;
  // True once another program asked the viewer to end (a signal or "ebkview --close").
  bool CloseRequested() const { return closeRequested_; }
  const std::filesystem::path& AlbumPath() const { return albumPath_; }

  void LoadPage(int page, bool left);
  // The page number under an inner page, in the interface's language ("-第%d页,共%d页-" or
  // "-第%d页-" as the album asks).
  QString PageCaption(int page) const;
  void LayoutPages();
  void ShowPageNumber(int page, bool left);
  void ClearPageObjects();
  void FollowLink(QWidget* sender);
  // The page link's request (posted, handled by the event loop): shows the view holding `page`.
  void GoToPage(int page);
  void PostGoToPage(int page);
  void btnCloseClick();
  void btnMinClick();
  // Shows the album of `file` in place of the one on show (a file dropped on the window). A file
  // without an album at its end, or whose header block cannot be read, is refused with an error
  // and the album on show stays (AlbumDrop.cpp).
  void OpenDroppedAlbum(const std::filesystem::path& file);

  // --- Turning the pages, automatic turning, mute and the context menu (BookCommands.cpp). The
  // commands that change the view run one after another, never inside each other.
  void mnuNextClick();
  void mnuPreClick();
  void N18Click();  // front cover
  void N19Click();  // back cover
  void N40Click();  // first page
  void N41Click();  // last page
  void imgLTurnClick();
  void imgRTurnClick();
  void PrepareTurn();
  void RunTurn(bool back);
  void mnuAutoClick();
  void chkAutoClick();
  void lblAutoClick();
  void Timer1Timer();
  void FormActivate();
  void mnuWaveClick();
  void btnWaveClick();
  void btnMenuClick();
  void N1Click();  // the publisher's home page
  // Runs a handler from the event loop, after the event being handled: a command that changes the
  // page never runs inside Qt's own handling of a key, a click or the window's activation.
  void PostCommand(void (TfrmMain::*handler)());
  // --- The slide show (SlideShowCommands.cpp).
  void N13Click();  // menu item, F5 and btnPreview
  void StartSlideShow();
  // The show's request for a page (WM_SLIDEPAGE): hands it the page's block.
  void WMSlidePage(int page);
  slideshow::TfrmPreview* ActiveSlideShow() const { return ActiveSlideShow_; }

  void N38Click();  // exit
  bool Muted() const;
  bool Activated() const { return Activated_; }
  QTimer* Timer1() const { return Timer1_; }
  ContextMenu& popProperty() const { return *popProperty_; }
  players::MusicPlayer* MusicPlayer() const { return MusicPlayer_.get(); }

  // --- The window's state, read by the tests and the later parts of the window.
  int PageCount() const { return PageCount_; }
  int CurrentPage() const { return CurrentPage_; }
  int Scale() const { return Scale_; }
  int ExtraHeight() const { return ExtraHeight_; }
  const album::TPageRecord& PageRecord() const { return PageRecord_; }
  const album::TAlbumSettings& Settings() const { return Settings_; }
  const gfx::Rect& WorkArea() const { return desktop_.workArea; }
  const std::vector<pageobjects::PageObject*>& PageObjects() const { return PageObjects_; }
  const std::filesystem::path& TempFolder() const { return TempFolder_; }
  const std::filesystem::path& TurnSoundFile() const { return TurnSoundFile_; }
  const std::filesystem::path& MusicFile() const { return MusicFile_; }

  QWidget* pnlPage() const { return pnlPage_; }
  TPageCanvas* imgPage() const { return imgPage_; }
  QLabel* lblLeft() const { return lblLeft_; }
  QLabel* lblRight() const { return lblRight_; }
  TMyPanel* LeftPagePanel() const { return LeftPagePanel_; }
  TMyPanel* RightPagePanel() const { return RightPagePanel_; }
  TMyPanel* LeftTurnPanel() const { return LeftTurnPanel_; }
  TMyPanel* RightTurnPanel() const { return RightTurnPanel_; }
  TMyPanel* ButtonStrip() const { return ButtonStrip_; }
  TSpeedButton* btnClose() const { return btnClose_; }
  TSpeedButton* btnMin() const { return btnMin_; }
  TSpeedButton* btnWave() const { return btnWave_; }
  TSpeedButton* btnMenu() const { return btnMenu_; }
  TSpeedButton* btnPreview() const { return btnPreview_; }
  TSpeedButton* imgLTurn() const { return imgLTurn_; }
  TSpeedButton* imgRTurn() const { return imgRTurn_; }
  QCheckBox* chkAuto() const { return chkAuto_; }
  QLabel* lblAuto() const { return lblAuto_; }
  QWidget* pnlTurnPage() const { return pnlTurnPage_; }
  pageobjects::TPageImage* TurnImage() const { return TurnImage_; }
  WindowMover& Mover() const { return *mover_; }

 signals:
  // A slide show's window exists and is about to open (the tests set its clock and timer here).
  void SlideShowOpening(slideshow::TfrmPreview* show);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;  // FormResize
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildDesignedComponents();
  void BuildPanels();
  void BuildButtonStrip();
  void FormCreate();
  void OpenAlbum();
  void CloseAlbum();
  void ReplaceAlbum(const std::filesystem::path& file);
  void ReadHeaderBlock();
  void StartMusic();
  void BuildObjectFactory();
  // Makes, places and shows the object of one record; an object that fails is marked in its place.
  void CreatePageObject(int page, bool left, const album::ObjectRecord& record, int number);
  // An object's design placement scaled to the window.
  gfx::Rect PlacementOnWindow(int page, const pageobjects::DesignPlacement& design) const;
  void MarkInPlaceOf(const pageobjects::MadeObject& made, const gfx::Rect& placed, book::FaultKind kind);
  void MarkUnreadablePage(int page, bool left);
  void ShowMark(QWidget* panel, const QString& name, bookview::MarkReason reason, const QRect& at);
  // Keeps a fault of a page for the reader, who is told once the view is complete.
  void NoteFault(book::PageFault fault);
  void ReportDamage();
  // The names new objects may not take: the window's parts and the objects on show.
  void ForgetTakenNames();
  void SetClientSize(int width, int height);
  void CloseViewer();
  // Gives the keyboard back to the book once a window of its own (a message box, the slide show,
  // the menu) has gone: without a window manager nobody else does.
  void TakeTheKeyboard();
  void BuildCommands();
  void Navigate(book::Command command);
  // Clears the objects on show, loads the plan's pages and hides the right caption when asked.
  void ShowPlannedPages(const book::NavigationPlan& plan);
  void SwitchAutoOn();
  void SwitchAutoOff();
  void AutoTurnTick();
  void ToggleWaveGlyph();
  void ToggleMuteCheck();
  void ApplyMuteToMusic();

  ViewerOptions options_;
  DesktopMetrics desktop_;
  std::filesystem::path albumPath_;
  bool startedWithAlbum_ = false;
  bool closeRequested_ = false;

  // The album and what was read from it.
  std::optional<album::AlbumSource> AlbumStream_;
  album::BlockIndex BlockList_;
  album::TPageRecord PageRecord_;
  album::TAlbumSettings Settings_;
  int PageCount_ = 0;
  int CurrentPage_ = 0;
  int Scale_ = 100;
  int ExtraHeight_ = 0;
  gfx::JpegPicture LeftPagePicture_, RightPagePicture_, SlideShowPicture_, CoverPicture_, BackCoverPicture_;
  std::vector<pageobjects::PageObject*> PageObjects_;  // owned by the page panels; freed by ClearPageObjects
  pageobjects::PageObjectFactory objectFactory_;       // holds LastFlash, the Flash object made last
  book::ObjectBudget objectBudget_;                    // the memory the objects on show may hold
  album::NameSet takenNames_;                          // see ForgetTakenNames
  DamageReport damage_;                                // the faults of pages, told once per page
  bool damageReportPosted_ = false;
  bool reportingDamage_ = false;

  std::filesystem::path TempFolder_;
  std::filesystem::path TurnSoundFile_;
  std::filesystem::path MusicFile_;
  std::unique_ptr<players::MusicPlayer> MusicPlayer_;
  bool musicStarted_ = false;

  // Components.
  QWidget* pnlPage_ = nullptr;
  TPageCanvas* imgPage_ = nullptr;
  QLabel* lblLeft_ = nullptr;
  QLabel* lblRight_ = nullptr;
  TSpeedButton* imgLTurn_ = nullptr;
  TSpeedButton* imgRTurn_ = nullptr;
  QImage imgWave_;
  TSpeedButton* btnPreview_ = nullptr;
  TSpeedButton* btnWave_ = nullptr;
  TSpeedButton* btnMin_ = nullptr;
  TSpeedButton* btnClose_ = nullptr;
  TSpeedButton* btnMenu_ = nullptr;
  QCheckBox* chkAuto_ = nullptr;
  QLabel* lblAuto_ = nullptr;
  QWidget* pnlTurnPage_ = nullptr;
  pageobjects::TPageImage* TurnImage_ = nullptr;
  gfx::Bitmap turnSnapshot_;  // the page area drawn for a turn, kept from one turn to the next
  TMyPanel* LeftPagePanel_ = nullptr;
  TMyPanel* RightPagePanel_ = nullptr;
  TMyPanel* LeftTurnPanel_ = nullptr;
  TMyPanel* RightTurnPanel_ = nullptr;
  TMyPanel* ButtonStrip_ = nullptr;
  WindowMover* mover_ = nullptr;
  EdgeGrips* grips_ = nullptr;
  CloseRequest* closeRequest_ = nullptr;
  ContextMenu* popProperty_ = nullptr;
  QTimer* Timer1_ = nullptr;
  CommandQueue commands_;
  bool Activated_ = false;

  // The slide show while it is open, and the page block handed to it.
  slideshow::TfrmPreview* ActiveSlideShow_ = nullptr;
  std::vector<uint8_t> PreviewStream_;
  bool buildingSlidePage_ = false;
};

}  // namespace viewer
