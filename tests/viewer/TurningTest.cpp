// Turning the pages through the real window: the view each command shows from each view, which
// turns animate and which play the page-turn sound, and commands that arrive during a turn.
#include <QTest>
#include <filesystem>

#include "TurnFixture.h"
#include "pageobjects/PageImage.h"
#include "viewer/ContextMenu.h"
#include "viewer/SpeedButton.h"

namespace viewertest {
namespace {

using Handler = void (viewer::TfrmMain::*)();

struct Book {
  int pageCount;
  std::vector<std::string> views;  // in reading order
};

const std::vector<Book> kBooks = {
    {14, {"front", "1-2", "3-4", "5-6", "7-8", "9-10", "11-12", "back"}},
    {13, {"front", "1-2", "3-4", "5-6", "7-8", "9-10", "11", "back"}},
    {3, {"front", "1", "back"}},
};

struct CommandCase {
  const char* name;
  Handler handler;
  int turnStyle;                                  // 0 for the commands that never turn
  std::function<int(int from, int last)> target;  // index of the view it shows
};

const std::vector<CommandCase> kCommands = {
    {"next", &viewer::TfrmMain::mnuNextClick, 113, [](int i, int last) { return std::min(i + 1, last); }},
    {"previous", &viewer::TfrmMain::mnuPreClick, 112, [](int i, int) { return std::max(i - 1, 0); }},
    {"front cover", &viewer::TfrmMain::N18Click, 0, [](int, int) { return 0; }},
    {"back cover", &viewer::TfrmMain::N19Click, 0, [](int, int last) { return last; }},
    {"first page", &viewer::TfrmMain::N40Click, 0, [](int, int) { return 1; }},
    {"last page", &viewer::TfrmMain::N41Click, 0, [](int, int last) { return last - 1; }},
};

bool IsCover(const std::string& view) {
  return view == "front" || view == "back";
}

// Shows a view without turning: the covers by their commands, a spread by its left page.
void GoTo(viewer::TfrmMain& window, const std::string& view) {
  if (view == "front") {
    window.N18Click();
  } else if (view == "back") {
    window.N19Click();
  } else {
    window.GoToPage(std::stoi(view));
  }
}

class TurningTest : public TurnTest {};

TEST_F(TurningTest, EveryCommandFromEveryView) {
  for (const Book& book : kBooks) {
    auto window = Open(MakeAlbum(book.pageCount), "turning" + std::to_string(book.pageCount) + ".ebk");
    const int last = static_cast<int>(book.views.size()) - 1;
    for (int from = 0; from <= last; ++from) {
      for (const CommandCase& command : kCommands) {
        SCOPED_TRACE(std::to_string(book.pageCount) + " pages, " + command.name + " from " +
                     book.views[from]);
        GoTo(*window, book.views[from]);
        ASSERT_EQ(ViewOf(*window), Expected(book.views[from]));
        sounds_.clear();
        animations_.clear();

        (window.get()->*command.handler)();

        const int to = command.target(from, last);
        EXPECT_EQ(ViewOf(*window), Expected(book.views[to]));
        // A turn sounds when it reaches a spread, and is seen only from a spread to a spread.
        const bool turned = command.turnStyle != 0 && to != from;
        const bool sounds = turned && !IsCover(book.views[to]);
        const bool animates = sounds && !IsCover(book.views[from]);
        EXPECT_EQ(sounds_, sounds ? std::vector<std::string>{window->TurnSoundFile().string()}
                                  : std::vector<std::string>{});
        EXPECT_EQ(animations_, animates ? std::vector<int>{command.turnStyle} : std::vector<int>{});
        EXPECT_FALSE(window->pnlTurnPage()->isVisible());
      }
    }
  }
}

TEST_F(TurningTest, TheStageCoversThePageAreaDuringATurnOnly) {
  auto window = Open(MakeAlbum(8), "stage.ebk");
  std::vector<QRect> stageDuringTurn;
  std::vector<bool> objectsOfNewPagesBeneath;
  window->TurnImage()->OnProgress = [&](transitions::TImageShow& show) {
    if (show.Style() == 0) return;  // the frozen pages going up
    stageDuringTurn.push_back(window->pnlTurnPage()->isVisible() ? window->pnlTurnPage()->geometry()
                                                                 : QRect());
    objectsOfNewPagesBeneath.push_back(window->CurrentPage() == 4);
  };
  window->mnuNextClick();
  ASSERT_EQ(stageDuringTurn.size(), 25u) << "4 percent a frame";
  for (size_t i = 0; i < stageDuringTurn.size(); ++i) {
    EXPECT_EQ(stageDuringTurn[i], window->pnlPage()->geometry());
    EXPECT_TRUE(objectsOfNewPagesBeneath[i]);
  }
  EXPECT_FALSE(window->pnlTurnPage()->isVisible());
  // The last frame is the new spread as the page area shows it.
  const QImage page = window->pnlPage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage last = window->TurnImage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(page, last);
}

TEST_F(TurningTest, SilentWhenMutedOrWithoutTheSoundFile) {
  auto window = Open(MakeAlbum(14), "silent.ebk");
  window->btnWaveClick();
  window->mnuNextClick();
  EXPECT_TRUE(sounds_.empty()) << "muted";
  EXPECT_EQ(animations_.size(), 1u);
  window->btnWaveClick();
  std::filesystem::remove(window->TurnSoundFile());
  window->mnuNextClick();
  EXPECT_TRUE(sounds_.empty()) << "no Turn.wav";
  EXPECT_EQ(animations_.size(), 2u) << "the turn itself runs";
  EXPECT_EQ(ViewOf(*window), Expected("5-6"));
}

// Keys pressed during a turn run afterwards, one after another: each turns one more spread and
// the last ones find the back cover.
TEST_F(TurningTest, PageDownDuringATurnIsQueued) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  auto window = Open(content, "queue.ebk");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->GoToPage(7);
  std::vector<std::string> viewsAtPress;
  window->TurnImage()->OnProgress = [&](transitions::TImageShow& show) {
    if (show.Style() == 0 || show.Progress() % 20 != 0 || viewsAtPress.size() >= 4) return;
    viewsAtPress.push_back(ViewOf(*window));
    QTest::keyClick(window.get(), Qt::Key_PageDown);
  };
  QTest::keyClick(window.get(), Qt::Key_PageDown);
  // The first press turns from the event loop; the presses made during its turn run after it.
  RunPostedEvents();
  RunPostedEvents();
  EXPECT_EQ(viewsAtPress, (std::vector<std::string>{Expected("9-10"), Expected("9-10"), Expected("9-10"),
                                                    Expected("9-10")}))
      << "all four presses arrive during the first turn";
  EXPECT_EQ(ViewOf(*window), Expected("back"));
  EXPECT_EQ(animations_, (std::vector<int>{113, 113})) << "to 9-10, to 11-12; then the back cover without";
  EXPECT_EQ(mostTurnsRunning_, 1) << "never a turn inside a turn";
  EXPECT_TRUE(messages_.empty());
}

// A turn that fails half way is reported; the stage comes down all the same and the next command
// runs as usual.
TEST_F(TurningTest, AFailedTurnStillUncoversThePages) {
  auto window = Open(MakeAlbum(14), "failing.ebk");
  window->TurnImage()->OnProgress = [](transitions::TImageShow& show) {
    if (show.Style() != 0 && show.Progress() == 40) throw std::runtime_error("frame failed");
  };
  window->popProperty().mnuNext->trigger();
  RunPostedEvents();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, QStringLiteral("frame failed"));
  EXPECT_FALSE(window->pnlTurnPage()->isVisible());
  EXPECT_EQ(ViewOf(*window), Expected("3-4"));
  window->TurnImage()->OnProgress = {};
  window->popProperty().mnuNext->trigger();
  RunPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("5-6"));
  EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(TurningTest, TurnButtons) {
  auto window = Open(MakeAlbum(14), "buttons.ebk");
  window->imgRTurn()->click();
  EXPECT_EQ(ViewOf(*window), Expected("1-2")) << "the page changes after the click, from the event loop";
  RunPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("3-4"));
  window->imgLTurn()->click();
  RunPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("1-2"));
  EXPECT_EQ(animations_, (std::vector<int>{113, 112}));
}

}  // namespace
}  // namespace viewertest
