/*
 * Tests MusicOutput, which plays one track at a time on top of whichever mode AudioOutput is in.
 * Tracks are loaded after the output is opened, then played, replaced and stopped, with current
 * and IsPlaying showing the result. The device test covers control of playback, and the silent one
 * covers timing.
 */
#include "engine/audio/music_output.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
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
  // Closes the output without stopping the music first; afterwards the track must no longer count
  // as playing.
  AudioOutput::Close();  // closing with music on is clean
  EXPECT_FALSE(MusicOutput::IsPlaying());
}

TEST(MusicOutputTest, SilentOutputRunsTheTrackOnTheClock) {
  AudioOutput::OpenSilent();
  auto track = MusicTrack::Load(audio_test::Fixture("speech.mp3"));
  ASSERT_TRUE(track);
  MusicOutput::Play(track, false);
  // Stops 0.05 s before the end; the next step passes it by the same amount, so a track played
  // without looping must be over.
  AudioOutput::AdvanceSilentClock(track->length - 0.05);
  EXPECT_TRUE(MusicOutput::IsPlaying());
  AudioOutput::AdvanceSilentClock(0.1);
  EXPECT_FALSE(MusicOutput::IsPlaying());

  MusicOutput::Play(track, true);
  // Five full lengths would have ended a single pass, so only a loop is still playing here.
  AudioOutput::AdvanceSilentClock(track->length * 5);
  EXPECT_TRUE(MusicOutput::IsPlaying());
  MusicOutput::SetVolume(3);
  // The volume is capped at 1, so 3 is stored as 1.
  EXPECT_FLOAT_EQ(MusicOutput::volume(), 1);
  AudioOutput::Close();
}

TEST(MusicOutputTest, UndecodableTrackIsAbsentAndPlayingItIsHarmless) {
  EXPECT_FALSE(MusicTrack::Load(audio_test::SourceFixture("not_found.mp3")));
  EXPECT_FALSE(MusicTrack::Load(audio_test::Fixture("missing.ogg")));
  // A failed load gives a null track, so Play must accept null and simply leave nothing playing.
  MusicOutput::Play(nullptr);
  EXPECT_FALSE(MusicOutput::IsPlaying());
  AudioOutput::Close();
}

}  // namespace
}  // namespace engine
