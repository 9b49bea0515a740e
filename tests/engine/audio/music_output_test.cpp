#include "engine/audio/music_output.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/core/main_loop.h"
#include "tests/engine/audio/audio_test_support.h"

namespace engine {
namespace {

TEST(MusicOutputTest, LoopsOnTheDeviceUntilStopped) {
  ASSERT_EQ(AudioOutput::Open(), AudioOutput::Mode::Device);
  auto track = MusicTrack::Load(audio_test::Fixture("speech.ogg"));
  ASSERT_TRUE(track);
  EXPECT_NEAR(track->length, audio_test::SoxSeconds(), 0.01);
  MusicOutput::SetVolume(0.25f);
  MusicOutput::Play(track);
  EXPECT_TRUE(MusicOutput::IsPlaying());
  EXPECT_EQ(MusicOutput::current(), track);
  EXPECT_FLOAT_EQ(MusicOutput::volume(), 0.25f);

  auto other = MusicTrack::Load(audio_test::Fixture("speech.mp3"));
  ASSERT_TRUE(other);
  MusicOutput::Play(other);  // replaces
  EXPECT_EQ(MusicOutput::current(), other);
  MusicOutput::Stop();
  EXPECT_FALSE(MusicOutput::IsPlaying());
  EXPECT_EQ(MusicOutput::current(), nullptr);

  MusicOutput::Play(track);
  AudioOutput::Close();  // closing with music on is clean
  EXPECT_FALSE(MusicOutput::IsPlaying());
}

// The first track opens the output a frame later, so the frame that asked is not held up
// by loading the mixer and probing the device; meanwhile it already counts as playing.
TEST(MusicOutputTest, PlayingBeforeTheOutputIsOpenStartsAtTheNextFrame) {
  AudioOutput::Close();
  auto track = MusicTrack::Load(audio_test::Fixture("speech.ogg"));
  ASSERT_TRUE(track);
  MusicOutput::Play(track, false);
  EXPECT_EQ(AudioOutput::GetMode(), AudioOutput::Mode::Closed);
  EXPECT_TRUE(MusicOutput::IsPlaying());
  EXPECT_EQ(MusicOutput::current(), track);
  MainLoop::RunFrame(0.016f);
  EXPECT_EQ(AudioOutput::GetMode(), AudioOutput::Mode::Device);
  EXPECT_TRUE(MusicOutput::IsPlaying());
  EXPECT_EQ(MusicOutput::current(), track);
  AudioOutput::Close();

  // Stopped before its frame: the output stays closed and nothing plays later.
  MusicOutput::Play(track);
  MusicOutput::Stop();
  MainLoop::RunFrame(0.016f);
  EXPECT_EQ(AudioOutput::GetMode(), AudioOutput::Mode::Closed);
  EXPECT_FALSE(MusicOutput::IsPlaying());
  EXPECT_EQ(MusicOutput::current(), nullptr);
  MainLoop::Reset();
}

TEST(MusicOutputTest, SilentOutputRunsTheTrackOnTheClock) {
  AudioOutput::OpenSilent();
  auto track = MusicTrack::Load(audio_test::Fixture("speech.mp3"));
  ASSERT_TRUE(track);
  MusicOutput::Play(track, false);
  AudioOutput::AdvanceSilentClock(track->length - 0.05);
  EXPECT_TRUE(MusicOutput::IsPlaying());
  AudioOutput::AdvanceSilentClock(0.1);
  EXPECT_FALSE(MusicOutput::IsPlaying());

  MusicOutput::Play(track, true);
  AudioOutput::AdvanceSilentClock(track->length * 5);
  EXPECT_TRUE(MusicOutput::IsPlaying());
  MusicOutput::SetVolume(3);
  EXPECT_FLOAT_EQ(MusicOutput::volume(), 1);
  AudioOutput::Close();
}

TEST(MusicOutputTest, UndecodableTrackIsAbsentAndPlayingItIsHarmless) {
  EXPECT_FALSE(MusicTrack::Load(audio_test::SourceFixture("not_found.mp3")));
  EXPECT_FALSE(MusicTrack::Load(audio_test::Fixture("missing.ogg")));
  MusicOutput::Play(nullptr);
  EXPECT_FALSE(MusicOutput::IsPlaying());
  AudioOutput::Close();
}

}  // namespace
}  // namespace engine
