#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Mp3Fixture.h"
#include "players/AudioOutput.h"
#include "players/MusicPlayer.h"
#include "players/TurnSound.h"

namespace {

using players::MusicPlayer;

class MusicPlayerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The real decoding and mixing path runs; only the sound card is the dummy driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static int argc = 1;
    static char name[] = "tests_players";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
  }

  // Runs the event loop until the condition holds or the time is up.
  static bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
      if (timer.elapsed() > milliseconds) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }
};

TEST_F(MusicPlayerTest, ReachingTheEndReportsStoppedAndPlayStartsAgain) {
  MusicPlayer player;
  player.SetUrl(testing_players::WriteToneMp3("one-second.mp3", 1.0));
  std::vector<int> states;
  int restarts = 0;
  // The viewer's handler: a stop starts the music again from the beginning.
  QObject::connect(&player, &MusicPlayer::PlayStateChange, [&](int s) {
    states.push_back(s);
    if (s == players::psStopped && restarts == 0) {
      ++restarts;
      player.Play();
    }
  });
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return restarts == 1; }, 5000)) << "the music never reported its end";
  EXPECT_EQ(states, (std::vector<int>{players::psPlaying, players::psStopped, players::psPlaying}));
  EXPECT_EQ(player.State(), players::psPlaying);
  EXPECT_LT(player.PositionSeconds(), 0.9);  // started again from the beginning
}

TEST_F(MusicPlayerTest, PauseKeepsThePositionAndPlayResumesThere) {
  MusicPlayer player;
  player.SetUrl(testing_players::WriteToneMp3("three-seconds.mp3", 3.0));
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.PositionSeconds() > 0.3; }, 3000));
  player.Pause();
  const double paused = player.PositionSeconds();
  WaitFor([] { return false; }, 400);
  EXPECT_EQ(player.State(), players::psPaused);
  EXPECT_DOUBLE_EQ(player.PositionSeconds(), paused);
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.PositionSeconds() > paused + 0.1; }, 3000));
  EXPECT_LT(player.PositionSeconds(), paused + 1.5);  // resumed, not restarted and not skipped
}

TEST_F(MusicPlayerTest, AFileThatIsNoMusicFails) {
  MusicPlayer player;
  EXPECT_THROW(player.SetUrl("/nonexistent/music.mp3"), players::PlayerError);
  EXPECT_THROW(player.Play(), players::PlayerError);
}

TEST_F(MusicPlayerTest, TurnSoundPlaysAndCutsOffTheOneBefore) {
  const std::string wav = testing_players::WriteToneWav("turn.wav", 0.5);
  players::PlayTurnSound(wav);
  EXPECT_TRUE(players::TurnSoundPlaying());
  players::PlayTurnSound(wav);  // cuts the first one off and starts again
  EXPECT_TRUE(players::TurnSoundPlaying());
  players::PlayTurnSound("/nonexistent/Turn.wav");  // silently nothing
  EXPECT_FALSE(players::TurnSoundPlaying());
}

}  // namespace
