#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <functional>
#include <vector>

#include "players/AudioOutput.h"
#include "players/MusicPlayer.h"
#include "players/TurnSound.h"
#include "support/MixedAudio.h"
#include "support/ToneFiles.h"
#include "support/Waits.h"

namespace {

using players::MusicPlayer;
using testsupport::WaitUntil;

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
};

TEST_F(MusicPlayerTest, ReachingTheEndReportsStoppedAndPlayStartsAgain) {
  MusicPlayer player;
  player.SetUrl(testsupport::WriteToneMp3("one-second.mp3", 1.0));
  std::vector<int> states;
  int restarts = 0;
  double positionAfterRestart = -1;
  // The viewer's handler: a stop starts the music again from the beginning.
  QObject::connect(&player, &MusicPlayer::PlayStateChange, [&](int s) {
    states.push_back(s);
    if (s == players::psStopped && restarts == 0) {
      ++restarts;
      player.Play();
      positionAfterRestart = player.PositionSeconds();
    }
  });
  player.Play();
  ASSERT_TRUE(WaitUntil([&] { return restarts == 1; })) << "the music never reported its end";
  EXPECT_EQ(states, (std::vector<int>{players::psPlaying, players::psStopped, players::psPlaying}));
  EXPECT_EQ(player.State(), players::psPlaying);
  EXPECT_GE(positionAfterRestart, 0.0);
  EXPECT_LT(positionAfterRestart, 0.5) << "started again from the beginning";
}

// The music is far longer than any wait here, so that no delay of a loaded machine reaches its end.
TEST_F(MusicPlayerTest, PauseKeepsThePositionAndPlayResumesThere) {
  MusicPlayer player;
  player.SetUrl(testsupport::WriteToneMp3("long.mp3", 60.0));
  player.Play();
  ASSERT_TRUE(WaitUntil([&] { return player.PositionSeconds() > 0.3; }));
  player.Pause();
  const double paused = player.PositionSeconds();
  testsupport::MixedAudio mixed;
  ASSERT_TRUE(WaitUntil([&] { return mixed.Seconds() > 0.4; })) << "the mixer runs on, making silence";
  EXPECT_EQ(player.State(), players::psPaused);
  EXPECT_DOUBLE_EQ(player.PositionSeconds(), paused);
  player.Play();
  const double resumed = player.PositionSeconds();
  EXPECT_GE(resumed, paused) << "resumed, not restarted";
  EXPECT_LT(resumed, paused + 0.5) << "resumed, not skipped";
  ASSERT_TRUE(WaitUntil([&] { return player.PositionSeconds() > paused + 0.1; })) << "it plays on";
}

// Paused a moment after it starts, a short piece is held long past the time it would have ended:
// its end is not reported, and it plays to its end once resumed.
TEST_F(MusicPlayerTest, PausedMusicNeverReachesItsEnd) {
  MusicPlayer player;
  player.SetUrl(testsupport::WriteToneMp3("short.mp3", 0.5));
  std::vector<int> states;
  QObject::connect(&player, &MusicPlayer::PlayStateChange, [&](int s) { states.push_back(s); });
  player.Play();
  player.Pause();
  const double paused = player.PositionSeconds();
  // The mixer goes on making sound (silence) while the music is paused: once it has made more
  // than the piece holds, a piece that had gone on playing would have ended.
  testsupport::MixedAudio mixed;
  ASSERT_TRUE(WaitUntil([&] { return mixed.Seconds() > 1.0; }));
  EXPECT_EQ(states, (std::vector<int>{players::psPlaying, players::psPaused}));
  EXPECT_DOUBLE_EQ(player.PositionSeconds(), paused);
  player.Play();
  ASSERT_TRUE(WaitUntil([&] { return player.State() == players::psStopped; }));
  EXPECT_EQ(states, (std::vector<int>{players::psPlaying, players::psPaused, players::psPlaying,
                                      players::psStopped}));
}

TEST_F(MusicPlayerTest, AFileThatIsNoMusicFails) {
  MusicPlayer player;
  EXPECT_THROW(player.SetUrl("/nonexistent/music.mp3"), players::PlayerError);
  EXPECT_THROW(player.Play(), players::PlayerError);
}

TEST_F(MusicPlayerTest, TurnSoundPlaysAndCutsOffTheOneBefore) {
  const std::string wav = testsupport::WriteToneWav("turn.wav", 10.0);
  players::PlayTurnSound(wav);
  EXPECT_TRUE(players::TurnSoundPlaying());
  players::PlayTurnSound(wav);  // cuts the first one off and starts again
  EXPECT_TRUE(players::TurnSoundPlaying());
  players::PlayTurnSound("/nonexistent/Turn.wav");  // silently nothing
  EXPECT_FALSE(players::TurnSoundPlaying());
}

}  // namespace
