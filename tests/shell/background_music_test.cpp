// The background music player: one per process, started by its scene only while the
// setting is on, and the shipped tune loops.
#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/music_output.h"
#include "engine/testing/headless_driver.h"
#include "shell/audio/public_background_music_manager.h"
#include "tests/client/client_test_support.h"

namespace {

using ScenesScripts::Public::PublicBackgroundMusicManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

// Exercises the background music player on a silent audio output, with a headless driver running
// the frames. Each test writes the music preference first, creates the player and then steps a
// frame, so the setting is in place before the player starts. Playback is judged through the
// static MusicOutput, which outlives a single test, so TearDown stops it.
class BackgroundMusicTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::AudioOutput::OpenSilent(); }
  void TearDown() override { engine::MusicOutput::Stop(); }

  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
};

TEST_F(BackgroundMusicTest, StartsWithItsSceneOnlyWhenTheSettingIsOn) {
  PrefsUtils::SetPreference(PrefsKey::BackgroundMusicKey, false);
  PublicBackgroundMusicManager* music = PublicBackgroundMusicManager::Create();
  driver.Step();
  ASSERT_EQ(PublicBackgroundMusicManager::Instance, music);
  ASSERT_TRUE(music->audioSource) << "the shipped tune loads";
  EXPECT_FALSE(engine::MusicOutput::IsPlaying());

  // An explicit PlayMusic starts the tune even though the setting is still off.
  PublicBackgroundMusicManager::PlayMusic();
  EXPECT_TRUE(engine::MusicOutput::IsPlaying());
  // Two full lengths would have ended a tune that played once.
  driver.Advance(music->audioSource->length * 2);
  EXPECT_TRUE(engine::MusicOutput::IsPlaying()) << "loops";
  PublicBackgroundMusicManager::StopMusic();
  EXPECT_FALSE(engine::MusicOutput::IsPlaying());
}

TEST_F(BackgroundMusicTest, PlaysFromTheStartWhenOnAndASecondPlayerRemovesItself) {
  PrefsUtils::SetPreference(PrefsKey::BackgroundMusicKey, true);
  PublicBackgroundMusicManager* music = PublicBackgroundMusicManager::Create();
  driver.Step();
  EXPECT_TRUE(engine::MusicOutput::IsPlaying());
  EXPECT_EQ(engine::MusicOutput::current(), music->audioSource);

  // A Ref reads as empty once its object is destroyed, so the copy can still be checked after it
  // has removed itself.
  engine::Ref<PublicBackgroundMusicManager> copy = PublicBackgroundMusicManager::Create();
  driver.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(PublicBackgroundMusicManager::Instance, music);
  EXPECT_TRUE(engine::MusicOutput::IsPlaying());
}

}  // namespace
