/*
 * Tests AudioSource as a component on a GameObject: its main clip, layered one-shots, looping,
 * volume and mute. The fixture opens silent output, so time passes only when a test advances the
 * clock or runs a frame, and lengths can be checked to a hundredth of a second. A last test
 * repeats the basic case on the dummy device, where a voice ends in real time.
 */
#include "engine/audio/audio_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/time.h"
#include "tests/engine/audio/audio_test_support.h"

namespace engine {
namespace {

// Silent output: voices run on a clock the test drives, so lengths are exact.
class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    AudioOutput::OpenSilent();
    beep = AudioClip::Load(audio_test::Fixture("beep.wav"));
    speech = AudioClip::Load(audio_test::Fixture("speech.mp3"));
    ASSERT_TRUE(beep && speech);
    object = GameObject::Create("speaker");
    source = object->AddComponent<AudioSource>();
  }
  void TearDown() override {
    // The objects go first, while the output their sources play through is still open.
    MainLoop::Reset();  // ends the objects
    AudioOutput::Close();
  }
  AudioClipPtr beep, speech;
  GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRunsForTheClipsLength) {
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // no clip: nothing
  EXPECT_FALSE(source->isPlaying());

  source->clip = speech;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Together the two steps pass the clip's end by 0.01 s, the first stopping 0.01 s before it.
  AudioOutput::AdvanceSilentClock(speech->length - 0.01);
  EXPECT_TRUE(source->isPlaying());
  AudioOutput::AdvanceSilentClock(0.02);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SilentVoicesFollowTheEngineClock) {
  source->clip = beep;  // 0.3 s
  source->Play();
  // No test code moves the silent clock here; RunFrame has to do it. Two frames reach 0.2 s of the
  // 0.3 s clip.
  MainLoop::RunFrame(0.1f);
  MainLoop::RunFrame(0.1f);
  EXPECT_TRUE(source->isPlaying());
  Time::timeScale = 0;  // a paused game does not pause sound
  // This frame takes the total to 0.31 s. If the audio clock followed scaled time it would stay at
  // 0.2 s and the source would still be playing.
  MainLoop::RunFrame(0.11f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndStopEndsEverything) {
  source->clip = beep;
  source->Play();
  AudioOutput::AdvanceSilentClock(0.2);
  source->Play();  // restarts: a full length from now
  // The clock is now 0.4 s past the first Play, longer than the clip, but only 0.2 s past the
  // second, so the source is playing only if it restarted.
  AudioOutput::AdvanceSilentClock(0.2);
  EXPECT_TRUE(source->isPlaying());

  source->PlayOneShot(speech);
  // Stop has to end the one-shot too; the speech has only just begun, so it would otherwise keep
  // isPlaying true.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheMainClip) {
  source->clip = beep;
  source->Play();
  source->PlayOneShot(speech, 0.5f);
  // The main clip is over at this point, so isPlaying must count one-shots as well as the main
  // voice.
  AudioOutput::AdvanceSilentClock(beep->length + 0.01);
  EXPECT_TRUE(source->isPlaying()) << "the one-shot is still sounding";
  AudioOutput::AdvanceSilentClock(speech->length);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedOrDisabled) {
  source->clip = beep;
  source->loop = true;
  source->Play();
  // Ten lengths, 3 s, in a single step: a loop must survive a jump over many repeats.
  AudioOutput::AdvanceSilentClock(beep->length * 10);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteAreKept) {
  // Volume is clamped to the range 0 to 1, so 1.7 is stored as 1 and -1 as 0.
  source->SetVolume(1.7f);
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
  source->SetVolume(-1);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  source->SetVolume(0.4f);
  source->SetMute(true);
  source->clip = beep;
  source->Play();
  EXPECT_TRUE(source->isPlaying()) << "a muted source still plays";
  EXPECT_TRUE(source->mute());
  // Mute is kept apart from the volume, so the 0.4 is still there to return to when the source is
  // unmuted.
  EXPECT_FLOAT_EQ(source->volume(), 0.4f);
}

// On the dummy device the mixer's finished callback (audio thread) ends the voice.
TEST(AudioSourceDeviceTest, EndsOnTheDummyDevice) {
  ASSERT_EQ(AudioOutput::Open(), AudioOutput::Mode::Device);
  GameObject* object = GameObject::Create("speaker");
  auto* source = object->AddComponent<AudioSource>();
  source->clip = AudioClip::Load(audio_test::Fixture("beep.wav"));
  ASSERT_TRUE(source->clip);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Polls every 10 ms for at most about 3 s, ten times the clip's length, so a voice that never
  // ends fails the test instead of hanging it.
  for (int i = 0; i < 300 && source->isPlaying(); ++i) SDL_Delay(10);
  EXPECT_FALSE(source->isPlaying());
  MainLoop::Reset();
  AudioOutput::Close();
}

}  // namespace
}  // namespace engine
