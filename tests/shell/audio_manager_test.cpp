// The word and effect player on the virtual clock, against a loopback media server:
// isPlaying timings with and without Chinese, interruptions that cancel the rest of a
// sequence (even a clip still loading), the sound-effects switch and card sounds.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/testing/headless_driver.h"
#include "service/media/address_utils.h"
#include "service/media/audio_download_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/scene_data.h"
#include "tests/client/client_test_support.h"
#include "tests/support/silent_wav.h"
#include "words/word_data.h"

namespace {

using ScenesScripts::Public::AudioManager;
using test_support::SilentWav;
using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordData;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

// Timing checks allow two of these, because the start and the end of an interval are each noticed
// only at a step.
constexpr double kFrame = 1.0 / 60;
// The two lengths differ on purpose: SoundingClip tells the English clip from the Chinese one by
// length alone.
constexpr float kEnglishSeconds = 0.5f;
constexpr float kChineseSeconds = 0.8f;


WordData Card(CardType type) {
  WordData card;
  card.cardtype = type;
  return card;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioOutput::OpenSilent();
    savedAddressPre = Tools::AddressUtils::AddressPre;
    // Addresses built by AddressUtils now lead to the loopback server. The prefix is static, so
    // the old one is saved and put back in TearDown.
    Tools::AddressUtils::AddressPre = server.Url("/data/");
    server.Answer(kEnPath, {200, SilentWav(kEnglishSeconds)});
    server.Answer(kZhPath, {200, SilentWav(kChineseSeconds)});
    // Both switches are turned on here, so a test that needs one off sets it itself.
    PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, true);
    PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, true);
    player = AudioManager::Create();
    // The instance is checked only after one step, which gives the new component its start.
    driver.Step();
    ASSERT_EQ(AudioManager::Instance, player);
    ASSERT_TRUE(player->buttonClickSound) << "the shipped click sound loads";
  }
  void TearDown() override { Tools::AddressUtils::AddressPre = savedAddressPre; }

  int Hits(const std::string& path) const {
    int hits = 0;
    // Each comparison adds 0 or 1, so the sum is the number of requests for exactly this path.
    for (const auto& request : server.Received()) hits += request.path == path;
    return hits;
  }
  std::string Url(const std::string& path) const { return server.Url(path); }
  // Cuts the server's base off an address so the rest can be used as a key for Answer and Hits.
  // The address must start with that base.
  std::string PathOf(const std::string& url) const { return url.substr(server.Url("").size()); }

  // Length of the clip the player's output is sounding, 0 when silent.
  float Sounding() const {
    return player->audioSource->isPlaying() && player->audioSource->clip ? player->audioSource->clip->length : 0;
  }
  // The margin of 0.01 s is far below the 0.3 s between the two clips, and the 0 returned for
  // silence matches neither.
  bool SoundingClip(float seconds) const { return std::abs(Sounding() - seconds) < 0.01f; }

  // Game time at which `done` first holds (after stepping), or -1.
  double TimeWhen(const std::function<bool()>& done, double limit = 10) {
    // The -1 lies below any game time, so callers detect a timeout by asserting that the result is
    // at least 0.
    return driver.RunUntil(done, limit) ? engine::Time::time : -1;
  }

  static constexpr const char* kEnPath = "/voice/apple_en.mp3";
  static constexpr const char* kZhPath = "/voice/apple_zh.mp3";

  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
  client_test::LoopbackServer server;
  AudioManager* player = nullptr;
  std::string savedAddressPre;
};

TEST_F(AudioManagerTest, WordPlaysEnglishThenChineseAndIsPlayingCoversBoth) {
  client_test::LogCapture log;
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  // Checked before any step, so a game that polls the flag right after the call does not take the
  // word for finished.
  EXPECT_TRUE(player->isPlaying) << "set before anything has loaded";
  const double englishStart = TimeWhen([&] { return SoundingClip(kEnglishSeconds); });
  ASSERT_GE(englishStart, 0);
  const double chineseStart = TimeWhen([&] { return SoundingClip(kChineseSeconds); });
  ASSERT_GE(chineseStart, 0);
  // The gap is the clip plus a 0.2 s pause: 0.2 + 0.5 = 0.7 s from the English start to the
  // Chinese one.
  EXPECT_NEAR(chineseStart - englishStart, 0.2 + kEnglishSeconds, 2 * kFrame);
  EXPECT_TRUE(player->isPlaying);
  const double end = TimeWhen([&] { return !player->isPlaying; });
  // The same rule for the second clip: 0.2 + 0.8 = 1.0 s until the flag drops.
  EXPECT_NEAR(end - chineseStart, 0.2 + kChineseSeconds, 2 * kFrame);
  EXPECT_TRUE(log.Contains("英文音频为：" + Url(kEnPath)));
  EXPECT_TRUE(log.Contains("中文音频为：" + Url(kZhPath)));
}

TEST_F(AudioManagerTest, WithoutChineseOnlyEnglishPlaysAndIsPlayingEndsAfterIt) {
  PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, false);
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  const double englishStart = TimeWhen([&] { return SoundingClip(kEnglishSeconds); });
  ASSERT_GE(englishStart, 0);
  const double end = TimeWhen([&] { return !player->isPlaying; });
  EXPECT_NEAR(end - englishStart, 0.2 + kEnglishSeconds, 2 * kFrame);
  // Two more seconds after the end give a late request for the Chinese clip time to show up.
  driver.Advance(2);
  EXPECT_EQ(Hits(kZhPath), 0) << "the Chinese clip is never fetched";
}

TEST_F(AudioManagerTest, WaitsStandStillWhileTheGameIsPaused) {
  PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, false);
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  ASSERT_GE(TimeWhen([&] { return SoundingClip(kEnglishSeconds); }), 0);
  engine::Time::timeScale = 0;
  // Three seconds would be ample for the 0.7 s that the clip and its pause need, so the flag can
  // only stay set if the wait follows scaled game time.
  driver.Advance(3);
  EXPECT_TRUE(player->isPlaying);
  engine::Time::timeScale = 1;
  // A limit of 1 s is enough for what is left of the 0.7 s once time runs again.
  EXPECT_GE(TimeWhen([&] { return !player->isPlaying; }, 1), 0);
}

TEST_F(AudioManagerTest, WordByNameUsesTheResourceServerAndLogsNothing) {
  // The name has a space in it, so the player and the test must arrive at the same address for a
  // two-word entry too.
  const std::string en = Tools::AddressUtils::GetAudioEnUrl("ice cream");
  const std::string zh = Tools::AddressUtils::GetAudioZhUrl("ice cream");
  server.Answer(PathOf(en), {200, SilentWav(kEnglishSeconds)});
  server.Answer(PathOf(zh), {200, SilentWav(kChineseSeconds)});
  client_test::LogCapture log;
  AudioManager::PlayCardSoundOnlyWord("ice cream");
  EXPECT_GE(TimeWhen([&] { return !player->isPlaying; }), 0);
  EXPECT_EQ(Hits(PathOf(en)), 1);
  EXPECT_EQ(Hits(PathOf(zh)), 1);
  // The line with the English address belongs to the variant that is given addresses, as the first
  // test shows.
  EXPECT_FALSE(log.Contains("英文音频为："));
}

TEST_F(AudioManagerTest, AClickDuringTheEnglishClipCancelsTheRest) {
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  ASSERT_GE(TimeWhen([&] { return SoundingClip(kEnglishSeconds); }), 0);
  // Still inside the 0.5 s clip, so the click really interrupts it.
  driver.Advance(0.1);
  AudioManager::PlayButtonClickSound();
  EXPECT_FALSE(player->isPlaying);
  // Compared without a step in between: the click must replace the clip within the call itself.
  EXPECT_EQ(player->audioSource->clip, player->buttonClickSound) << "the English clip is cut at once";
  driver.Advance(3);
  EXPECT_EQ(Hits(kZhPath), 0);
  EXPECT_FALSE(player->isPlaying);
}

TEST_F(AudioManagerTest, AClipStillLoadingIsDropped) {
  // From the network: the fetch is cancelled with the sequence.
  server.Answer(kEnPath, {200, SilentWav(kEnglishSeconds), 300});
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  // One step lets the sequence get under way before the other sound cuts in.
  driver.Step();
  AudioManager::PlayButtonClickDisabled();
  driver.Advance(3);
  EXPECT_EQ(player->audioSource->clip, player->buttonDisabledSound);
  EXPECT_EQ(Hits(kZhPath), 0);
  EXPECT_FALSE(player->isPlaying);

  // From the cache: the decode finishes on its own, and its clip is thrown away.
  server.Answer(kEnPath, {200, SilentWav(kEnglishSeconds)});
  PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, false);
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  // Plays the word through once so that its clip lands in the cache. Chinese is off for this
  // round, which keeps the count of Chinese requests at 0 for the check at the end.
  ASSERT_GE(TimeWhen([&] { return !player->isPlaying; }), 0);
  // Without a cached file the round below would only repeat the network case above.
  ASSERT_TRUE(Tools::AudioDownloadUtils::IsCacheValid(Tools::AudioDownloadUtils::GetCachePath(Url(kEnPath)), -1));
  PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, true);
  bool finished = false;
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  // Called with no step after the word, so the jingle cuts in while the English clip is still on
  // its way.
  AudioManager::PlayCardSoundByType(Card(CardType::STOP), [&] { finished = true; });
  EXPECT_TRUE(finished);
  driver.Advance(3);
  EXPECT_EQ(player->audioSource->clip, player->clipStop) << "the cached English clip never replaced the jingle";
  EXPECT_EQ(Hits(kZhPath), 0);
  EXPECT_FALSE(player->isPlaying);
}

TEST_F(AudioManagerTest, SentencePlaysBothClipsThenCallsBackUnlessCut) {
  const int segment = 7;
  const std::string en = Tools::AddressUtils::GetAudioSentenceEnUrl(segment);
  const std::string zh = Tools::AddressUtils::GetAudioSentenceZhUrl(segment);
  server.Answer(PathOf(en), {200, SilentWav(kEnglishSeconds)});
  server.Answer(PathOf(zh), {200, SilentWav(kChineseSeconds)});
  PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, false);  // sentences ignore it

  int finished = 0;
  AudioManager::PlayCardSoundOnlyWordSentence(segment, [&] { ++finished; });
  EXPECT_TRUE(player->isPlaying);
  const double start = TimeWhen([&] { return SoundingClip(kEnglishSeconds); });
  const double end = TimeWhen([&] { return finished > 0; });
  // Both clips with a 0.2 s pause each: 0.2 + 0.5 + 0.2 + 0.8 = 1.7 s from the English start to
  // the callback.
  EXPECT_NEAR(end - start, 0.4 + kEnglishSeconds + kChineseSeconds, 2 * kFrame);
  EXPECT_FALSE(player->isPlaying);
  EXPECT_EQ(Hits(PathOf(zh)), 1);

  AudioManager::PlayCardSoundOnlyWordSentence(segment, [&] { ++finished; });
  // Waits for the second clip, so the cut comes as late as possible and only the callback is left
  // to suppress.
  ASSERT_GE(TimeWhen([&] { return SoundingClip(kChineseSeconds); }), 0);
  AudioManager::StopPlaySound();
  EXPECT_FALSE(player->isPlaying);
  EXPECT_FALSE(player->audioSource->isPlaying());
  driver.Advance(3);
  // The count is still the 1 from the first round.
  EXPECT_EQ(finished, 1) << "a cut sentence never calls back";
}

TEST_F(AudioManagerTest, ClipsThatFailAreSkipped) {
  // The failed English clip must not end the sequence; the Chinese one follows and the flag still
  // drops afterwards.
  server.Answer(kEnPath, {404, "<html>not found</html>"});
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  const double chineseStart = TimeWhen([&] { return SoundingClip(kChineseSeconds); });
  ASSERT_GE(chineseStart, 0) << "went on with the Chinese clip";
  EXPECT_GE(TimeWhen([&] { return !player->isPlaying; }), 0);

  bool called = false;
  AudioManager::PlaySoundUrl("  ", [&] { called = true; });
  driver.Advance(1);
  EXPECT_FALSE(called) << "a blank address does nothing";

  // A word without an English address stays "playing" until the next stop; the
  // games wait on it with their own time limit.
  AudioManager::PlayCardSoundOnlyWordAudioUrl("", Url(kZhPath));
  driver.Advance(3);
  EXPECT_TRUE(player->isPlaying);
  // The one request dates from the first part of this test, so an empty English address does not
  // move on to the Chinese clip.
  EXPECT_EQ(Hits(kZhPath), 1);
  AudioManager::StopPlaySound();
  EXPECT_FALSE(player->isPlaying);
}

TEST_F(AudioManagerTest, SoundEffectsOffSilencesEverything) {
  PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, false);
  AudioManager::PlayCardSoundOnlyWordAudioUrl(Url(kEnPath), Url(kZhPath));
  EXPECT_FALSE(player->isPlaying);
  AudioManager::PlayButtonClickSound();
  AudioManager::PlayButtonClickDisabled();
  EXPECT_FALSE(player->audioSource->isPlaying());

  int sentenceDone = 0, cardDone = 0;
  AudioManager::PlayCardSoundOnlyWordSentence(3, [&] { ++sentenceDone; });
  // Callers that wait for the callback would hang if silence meant no call, so it must come even
  // with effects off.
  EXPECT_EQ(sentenceDone, 1) << "called back at once";
  AudioManager::PlayCardSoundByType(Card(CardType::NORMAL_WORD), [&] { ++cardDone; });
  AudioManager::PlayCardSoundByType(Card(CardType::PLUS2), [&] { ++cardDone; });
  EXPECT_EQ(cardDone, 2) << "called back at once, whatever the card";
  driver.Advance(2);
  EXPECT_FALSE(player->isPlaying);
  EXPECT_FALSE(player->audioSource->isPlaying());
  // With the switch off nothing may be fetched either, not merely played without sound.
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(AudioManagerTest, CardSoundsByType) {
  struct Case {
    CardType type;
    // A pointer to member, so the table can name the fields without a player and each is read from
    // the current one in the loop.
    engine::AudioClipPtr AudioManager::*clip;
  };
  const Case jingles[] = {
      {CardType::PLUS2, &AudioManager::clipPlus2},
      {CardType::STOP, &AudioManager::clipStop},
      {CardType::REVERSE, &AudioManager::clipReverse},
      {CardType::COLOR_CHANGE, &AudioManager::clipColorChange},
      {CardType::QUESTION, &AudioManager::clipQuestion},
  };
  for (const Case& c : jingles) {
    int done = 0;
    AudioManager::PlayCardSoundByType(Card(c.type), [&] { ++done; });
    // Counted right after the call with no step, so a jingle calls back when it starts, not when
    // it has finished.
    EXPECT_EQ(done, 1) << static_cast<int>(c.type);
    ASSERT_TRUE(player->*c.clip) << "shipped jingle " << static_cast<int>(c.type);
    EXPECT_EQ(player->audioSource->clip, player->*c.clip);
    EXPECT_TRUE(player->audioSource->isPlaying());
  }

  // A fresh counter for the cards below; it has to stay at 0 even after the word has played to its
  // end.
  int done = 0;
  WordData word = Card(CardType::NORMAL_WORD);
  word.voiceZh = Url(kZhPath);
  word.voiceEn = Url(kEnPath);
  AudioManager::PlayCardSoundByType(word, [&] { ++done; });
  EXPECT_TRUE(player->isPlaying);
  EXPECT_GE(TimeWhen([&] { return !player->isPlaying; }), 0);
  EXPECT_EQ(Hits(kZhPath), 1);
  AudioManager::PlayCardSoundByType(Card(CardType::CARD_BACK), [&] { ++done; });
  EXPECT_EQ(done, 0) << "word cards and unknown kinds never call back";
}

TEST_F(AudioManagerTest, ASecondPlayerRemovesItself) {
  // Held as a Ref because the copy is destroyed during the next step: the Ref then tests false,
  // where a raw pointer would be left dangling.
  engine::Ref<AudioManager> copy = AudioManager::Create();
  driver.Step();
  EXPECT_FALSE(copy);
  // The newcomer gives way, so code that already uses the first player keeps a valid instance.
  EXPECT_EQ(AudioManager::Instance, player);
}

}  // namespace
