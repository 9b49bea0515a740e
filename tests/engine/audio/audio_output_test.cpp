/*
 * Tests sound playback on an SDL device and in silent mode, where a clock advanced by the test
 * stands in for the device. The fixture opens the device and loads one short clip for each of its
 * tests; the other tests open and close the output themselves, since the opening is part of what
 * they check. Device tests measure real elapsed time, so their bounds are loose. The output is
 * reached through static calls and shared by the whole process, so a test has to close it for the
 * next one.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/music_output.h"
#include "engine/core/log.h"

#include "tests/engine/audio/audio_test_support.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Waits (really: the dummy driver plays in real time) until the voice ends.
double SecondsUntilEnded(const AudioOutput::Voice& voice, double limit) {
  auto start = Clock::now();
  while (AudioOutput::IsPlaying(voice)) {
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // A timeout returns the elapsed time just like a normal end, so a caller that must tell them
    // apart also checks IsPlaying.
    if (elapsed > limit) return elapsed;
    SDL_Delay(5);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A failed assertion in SetUp skips the test body, but TearDown still runs and closes the output,
// even if no clip was loaded.
class DeviceOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AudioOutput::Open(), AudioOutput::Mode::Device);
    beep = AudioClip::Load(audio_test::Fixture("beep.wav"));
    ASSERT_TRUE(beep);
    ASSERT_NEAR(beep->length, 0.3, 0.001);
  }
  void TearDown() override {
    beep.reset();
    AudioOutput::Close();
  }
  AudioClipPtr beep;
};

TEST_F(DeviceOutputTest, VoiceEndsAfterTheClipsLength) {
  auto voice = AudioOutput::Play(beep, 1, false);
  EXPECT_TRUE(AudioOutput::IsPlaying(voice));
  double took = SecondsUntilEnded(voice, 3);
  EXPECT_FALSE(AudioOutput::IsPlaying(voice));
  // For the 0.3 s clip this accepts 0.2 s up to 2.5 s. A voice that never ends comes back just
  // after 3 s and fails the upper bound too.
  EXPECT_GE(took, beep->length - 0.1);
  EXPECT_LT(took, 2.5);
}

TEST_F(DeviceOutputTest, LoopingVoicePlaysOnUntilStopped) {
  auto voice = AudioOutput::Play(beep, 0.5f, true);
  // Waits 0.75 s, two and a half clip lengths, by which time a voice that does not loop would have
  // ended.
  SecondsUntilEnded(voice, beep->length * 2.5);
  EXPECT_TRUE(AudioOutput::IsPlaying(voice));
  AudioOutput::Stop(voice);
  EXPECT_FALSE(AudioOutput::IsPlaying(voice));
  AudioOutput::Stop(voice);  // a stale voice is harmless
}

TEST_F(DeviceOutputTest, ReusedChannelDoesNotReviveAnOldVoice) {
  auto first = AudioOutput::Play(beep, 1, false);
  // Stopping frees the channel for the second voice, so a voice has to stand for one playback and
  // not just for a channel number.
  AudioOutput::Stop(first);
  auto second = AudioOutput::Play(beep, 1, false);
  EXPECT_FALSE(AudioOutput::IsPlaying(first));
  EXPECT_TRUE(AudioOutput::IsPlaying(second));
  AudioOutput::Stop(first);
  EXPECT_TRUE(AudioOutput::IsPlaying(second)) << "stopping a stale voice must not cut its successor";
}

TEST_F(DeviceOutputTest, ClipDroppedWhilePlayingStaysAliveUntilTheVoiceEnds) {
  // The weak pointer does not keep the clip alive, so it shows whether the output still holds a
  // reference after the fixture drops its own.
  std::weak_ptr<AudioClip> watch = beep;
  auto voice = AudioOutput::Play(beep, 1, false);
  beep.reset();
  AudioOutput::CollectFinished();
  EXPECT_FALSE(watch.expired());
  SecondsUntilEnded(voice, 3);
  // Once the voice has ended, collecting must release the last reference; the same call above,
  // during playback, must not.
  AudioOutput::CollectFinished();
  EXPECT_TRUE(watch.expired());
}

TEST_F(DeviceOutputTest, TheDeviceRestsWhileNothingPlaysAndWakesForTheNextSound) {
  auto voice = AudioOutput::Play(beep, 1, false);
  AudioOutput::RestIfIdle();
  EXPECT_TRUE(AudioOutput::IsDeviceMixing()) << "a voice is playing";
  SecondsUntilEnded(voice, 3);
  AudioOutput::CollectFinished();
  AudioOutput::RestIfIdle();
  EXPECT_FALSE(AudioOutput::IsDeviceMixing()) << "nothing plays";

  // The next sound wakes it and really plays for its length.
  auto again = AudioOutput::Play(beep, 1, false);
  EXPECT_TRUE(AudioOutput::IsDeviceMixing());
  const double took = SecondsUntilEnded(again, 3);
  EXPECT_GE(took, beep->length - 0.1);
  EXPECT_LT(took, 2.5);

  // Music keeps it awake until it stops.
  AudioOutput::CollectFinished();
  AudioOutput::RestIfIdle();
  // The device must be at rest here, or the checks after MusicOutput::Play would pass without the
  // music having woken it.
  ASSERT_FALSE(AudioOutput::IsDeviceMixing());
  auto track = MusicTrack::Load(audio_test::Fixture("speech.ogg"));
  ASSERT_TRUE(track);
  MusicOutput::Play(track);
  AudioOutput::RestIfIdle();
  EXPECT_TRUE(AudioOutput::IsDeviceMixing());
  EXPECT_TRUE(MusicOutput::IsPlaying());
  MusicOutput::Stop();
  AudioOutput::RestIfIdle();
  EXPECT_FALSE(AudioOutput::IsDeviceMixing());
}

// Loading sounds at start must not open the device (on a machine without one, SDL's
// device probing alone costs a tenth of a second); the first sound played opens it.
TEST(LazyOutputTest, LoadingOpensNothingAndTheFirstPlayOpensTheDevice) {
  // Closes what an earlier test may have left open, so that the Closed mode seen below does not
  // depend on test order.
  AudioOutput::Close();
  auto clip = AudioClip::Load(audio_test::Fixture("beep.wav"));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length, 0.3, 0.01);
  EXPECT_EQ(AudioOutput::GetMode(), AudioOutput::Mode::Closed);
  auto voice = AudioOutput::Play(clip, 1, false);
  EXPECT_EQ(AudioOutput::GetMode(), AudioOutput::Mode::Device);
  EXPECT_TRUE(AudioOutput::IsPlaying(voice));
  // After playing on a device the clip has a chunk; in silent mode it has none.
  EXPECT_NE(clip->chunk(), nullptr);
  AudioOutput::Close();
}

// Everything written to stderr while `f` runs.
template <class F>
std::string StderrOf(F&& f) {
  // Text buffered before the call belongs to the real stderr, not to the capture.
  std::fflush(stderr);
  const std::string path = testing::TempDir() + "audio_stderr.txt";
  FILE* capture = std::fopen(path.c_str(), "w+");
  // Redirecting descriptor 2 itself also catches libraries that write to it without using this
  // stream. The duplicate is kept to restore it afterwards.
  const int saved = dup(2);
  dup2(fileno(capture), 2);
  f();
  // Flushed before descriptor 2 is switched back, or buffered text would miss the capture.
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::rewind(capture);
  std::string text;
  // ch is an int so that EOF stays distinct from the byte 0xFF.
  for (int ch; (ch = std::fgetc(capture)) != EOF;) text += static_cast<char>(ch);
  std::fclose(capture);
  std::remove(path.c_str());
  return text;
}

// "alsa" on a machine without a sound card is the common case of a server or a CI box.
TEST(OutputFallbackTest, WithoutADeviceSoundIsOffSaidOnceAndNothingElseIsPrinted) {
  for (const char* driver : {"no_such_driver", "alsa"}) {
    SCOPED_TRACE(driver);
    AudioOutput::Close();
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    setenv("SDL_AUDIODRIVER", driver, 1);
    AudioOutput::Mode mode = AudioOutput::Mode::Closed;
    const std::string printed = StderrOf([&] { mode = AudioOutput::Open(); });
    // Set back before the checks, so that neither the continue nor a failed assertion leaves later
    // tests on this driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::RemoveSink(sink);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    if (mode == AudioOutput::Mode::Device) continue;  // this machine has a sound card
    EXPECT_EQ(mode, AudioOutput::Mode::Silent);
    // No line at all is accepted too: the notice is said once, while this loop may fail to open a
    // device twice.
    EXPECT_LE(lines.size(), 1u);
    for (const std::string& line : lines) EXPECT_EQ(line, "no audio device; sound is off");
    auto clip = AudioClip::Load(audio_test::Fixture("beep.wav"));
    ASSERT_TRUE(clip);
    // Silent mode still gives out a voice that counts as playing, so code that waits for a sound
    // to end behaves as usual.
    EXPECT_TRUE(AudioOutput::IsPlaying(AudioOutput::Play(clip, 1, false)));
  }
  AudioOutput::Close();
}

TEST(SilentOutputTest, VoicesRunForTheClipsLengthOnTheClock) {
  AudioOutput::OpenSilent();
  auto clip = AudioClip::Load(audio_test::Fixture("beep.wav"));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->chunk(), nullptr);
  auto once = AudioOutput::Play(clip, 1, false);
  auto looped = AudioOutput::Play(clip, 1, true);
  EXPECT_TRUE(AudioOutput::IsPlaying(once));
  // The clip lasts 0.3 s: at 0.29 s the voice still runs, and at 0.29 + 0.02 = 0.31 s it is over.
  // The looped voice goes on until it is stopped.
  AudioOutput::AdvanceSilentClock(0.29);
  EXPECT_TRUE(AudioOutput::IsPlaying(once));
  AudioOutput::AdvanceSilentClock(0.02);
  EXPECT_FALSE(AudioOutput::IsPlaying(once));
  EXPECT_TRUE(AudioOutput::IsPlaying(looped));
  AudioOutput::Stop(looped);
  EXPECT_FALSE(AudioOutput::IsPlaying(looped));
  AudioOutput::Close();
}

}  // namespace
}  // namespace engine
