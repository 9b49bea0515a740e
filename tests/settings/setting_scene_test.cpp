// The settings screen without a service: tabs, the card-game question kinds and their
// stored form, snake speeds, the sound switches that read "turn off", and sign-out.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/music_output.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/setting/blank_text.h"
#include "scenes/setting/left_button_script.h"
#include "engine/ui/button.h"
#include "scenes/setting/question_type_selection.h"
#include "scenes/setting/setting_canvas_fit.h"
#include "scenes/setting/setting_color_utils.h"
#include "scenes/setting/setting_scene.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/scene/scene_data.h"
#include "tests/client/client_test_support.h"

namespace {

using engine::testing::HeadlessDriver;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::MyToggleController;
using ScenesScripts::Public::ToastManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
namespace Utils = ScenesScripts::SettingScene::Utils;

// Serves as the target of a scene change, where the tests look at the scene's name and not its
// contents.
void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// The stored form is three comma-separated parts, in the order of the struct's fields. Reading
// ignores case and spaces around a part, while writing produces "True" or "False" exactly.
TEST(QuestionTypeSelection, ReadsEitherCaseAndWritesCapitalised) {
  struct Case {
    const char* stored;
    Utils::QuestionTypeSelection kinds;
  };
  const Case cases[] = {
      {"true,true,true", {true, true, true}},   {"False,True,False", {false, true, false}},
      {"FALSE,false,TrUe", {false, false, true}},
      // What the card game does not read as on shows off: a missing part, a non-boolean.
      {"True,False", {true, false, false}},     {"yes,False,", {false, false, false}},
      {"False, true ,False", {false, true, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::ParseQuestionTypeSelection(c.stored), c.kinds) << c.stored;
  EXPECT_EQ(Utils::FormatQuestionTypeSelection({true, false, true}), "True,False,True");
  EXPECT_EQ(Utils::FormatQuestionTypeSelection({false, false, true}), "False,False,True");
}

TEST(BlankText, OnlySpacesOfAnyKindAreBlank) {
  EXPECT_TRUE(Utils::IsBlank(""));
  EXPECT_TRUE(Utils::IsBlank(" \t "));
  // U+3000 takes three bytes in UTF-8, so a check for ASCII spaces alone would miss it.
  EXPECT_TRUE(Utils::IsBlank("\xE3\x80\x80 "));  // ideographic space
  EXPECT_FALSE(Utils::IsBlank(" 小明 "));
  EXPECT_FALSE(Utils::IsBlank("a"));
}

TEST(SettingCanvasFit, NarrowScreensScaleByWidthSoNothingOverlaps) {
  using ScenesScripts::SettingScene::Controllers::SettingCanvasFit;
  struct Case {
    int width, height;
    float match;
  };
  // The last two arguments of MatchFor are the reference size, whose ratio is 2532 / 1170, about
  // 2.16. Screens at least that wide in proportion match by height (1): 2400 / 1080 is about 2.22.
  // Narrower ones match by width (0): 1920 / 1080 is about 1.78. A height of 0 has no ratio and
  // gives 1.
  const Case cases[] = {{2532, 1170, 1}, {1266, 585, 1}, {2400, 1080, 1}, {1920, 1080, 0}, {1024, 768, 0}, {800, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(SettingCanvasFit::MatchFor(c.width, c.height, 2532, 1170), c.match) << c.width << "x" << c.height;
}

// Drives the real settings scene without a display or a service. Preferences a test wants to see
// on the toggles must be stored before Open(), which builds the scene. Afterwards Tap() acts as
// the user, and the other helpers read back toggles, sounds, toasts and held-back events.
class SettingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Silent output still lets the tests ask whether a source or the music is playing.
    engine::AudioOutput::OpenSilent();
    ToolsProject::SceneData::Reset();
    ScenesScripts::SettingScene::RegisterSettingScene();
    for (const char* scene : {"LoginScene", "MainChoiceLevelScene"}) engine::SceneRegistry::Register(scene, BuildEmptyScene);
    // The list is static and outlives a test, so LastIsOn() could otherwise find an event from an
    // earlier one.
    ToolAnalytics::AnalyticsUtils::delayedEvents.clear();
  }
  void TearDown() override {
    // The music is not tied to one test: the sound switch test, for one, ends with it playing.
    engine::MusicOutput::Stop();
    ToolsProject::SceneData::Reset();
  }

  void Open() {
    engine::SceneManager::LoadScene("SettingScene");
    driver.Step();
    driver.Step();
    driver.Advance(0.1);
    // Read after the frames above, once the scene has been loaded. It is fatal when null because
    // Clicked() uses the pointer unchecked.
    player = AudioManager::Instance;
    ASSERT_NE(player, nullptr);
  }
  MyToggleController* Toggle(std::string_view path) const {
    engine::GameObject* obj = driver.Find(path);
    return obj ? obj->GetComponent<MyToggleController>() : nullptr;
  }
  // A path that finds no toggle reads as off.
  bool IsOn(std::string_view path) const {
    MyToggleController* t = Toggle(path);
    return t && t->toggle->isOn();
  }
  // Stops the previous sound first, so that a following Clicked() speaks of this tap alone. k
  // counts from 1 among objects matching the same path, as with the two "leftButtons". The closing
  // frame lets the tap's effects show.
  void Tap(std::string_view path, int k = 1) {
    AudioManager::StopPlaySound();
    engine::GameObject* obj = driver.Find(path, k);
    ASSERT_NE(obj, nullptr) << path << "#" << k;
    ASSERT_TRUE(driver.Tap(obj)) << path << "#" << k;
    driver.Step();
  }
  // Compares the clip too, since a source playing some other sound is not a click.
  bool Clicked() const {
    return player->audioSource->isPlaying() && player->audioSource->clip == player->buttonClickSound;
  }
  // Gives an empty string while no toast manager or text exists, so a test may ask before the
  // first toast.
  std::string LastToast() const {
    return ToastManager::Instance && ToastManager::Instance->toastText ? ToastManager::Instance->toastText->text() : "";
  }
  bool Visible(std::string_view path) const {
    engine::GameObject* obj = driver.Find(path);
    return obj && HeadlessDriver::IsVisible(obj);
  }
  // The "is_on" attribute of the last event of this kind held back for the statistics.
  static std::string LastIsOn(ToolAnalytics::AnalyticsEvent e) {
    const auto& held = ToolAnalytics::AnalyticsUtils::delayedEvents;
    for (auto it = held.rbegin(); it != held.rend(); ++it)
      if (it->event == e) return it->attributes.count("is_on") ? it->attributes.at("is_on") : "<none>";
    return "<no event>";
  }
  // Returns the raw text, so that tests see the capitalisation as stored, and "" when nothing was
  // written.
  static std::string StoredKinds() { return PrefsUtils::GetPreference(PrefsKey::QuestionTypeSelectionKey, ""); }

  // Members are destroyed in reverse order, so the driver goes before the data folder declared
  // ahead of it.
  client_test::DataFolder data;
  HeadlessDriver driver;
  // Borrowed from the scene, not owned, and null until Open() has run.
  AudioManager* player = nullptr;
};

TEST_F(SettingSceneTest, OneTabIsAlwaysOnAndChoosesThePage) {
  Open();
  EXPECT_EQ(ToolsProject::SceneData::FromScene, "SettingScene");
  EXPECT_TRUE(Visible("mainBasicSettingPage"));
  EXPECT_FALSE(Visible("mainGameSettingPage"));
  // Looks the tab up by its position, since both carry the same object name.
  auto tab = [&](int k) { return driver.Find("leftButtons", k)->GetComponent<ItemScripts::Setting::LeftButtonScript>(); };
  EXPECT_TRUE(tab(1)->toggle->isOn());
  EXPECT_FALSE(Clicked()) << "the first tab is chosen silently";

  Tap("leftButtons", 2);
  EXPECT_TRUE(Visible("mainGameSettingPage"));
  EXPECT_FALSE(Visible("mainBasicSettingPage"));
  EXPECT_TRUE(Clicked());
  EXPECT_FALSE(tab(1)->toggle->isOn());
  EXPECT_EQ(tab(2)->labelText->color(),
            ScenesScripts::SettingScene::Utils::SettingColorUtils::LeftButtonSelectedTextColor);

  // A second tap would turn an ordinary toggle off. Here it must not, or neither page would be
  // chosen.
  Tap("leftButtons", 2);
  EXPECT_TRUE(tab(2)->toggle->isOn()) << "tapping the chosen tab keeps it chosen";
  EXPECT_TRUE(Visible("mainGameSettingPage"));
  Tap("leftButtons", 1);
  EXPECT_TRUE(Visible("mainBasicSettingPage"));
  EXPECT_FALSE(tab(2)->toggle->isOn());
}

TEST_F(SettingSceneTest, QuestionKindsAreStoredCapitalisedAndTheLastCannotBeTurnedOff) {
  Open();
  Tap("leftButtons", 2);
  EXPECT_TRUE(IsOn("english2ChineseMyToggleController"));
  EXPECT_TRUE(IsOn("chinese2EnglishMyToggleController"));
  EXPECT_TRUE(IsOn("wordSpellMyToggleController"));

  // From all three on, this clears the middle part: the order is English to Chinese, Chinese to
  // English, spelling.
  Tap("chinese2EnglishMyToggleController");
  EXPECT_EQ(StoredKinds(), "True,False,True");
  EXPECT_TRUE(Clicked());
  Tap("english2ChineseMyToggleController");
  EXPECT_EQ(StoredKinds(), "False,False,True");

  // The refusal has three parts: the toggle goes back on, a toast explains why, and the stored
  // text keeps its last valid value.
  Tap("wordSpellMyToggleController");
  EXPECT_TRUE(IsOn("wordSpellMyToggleController")) << "the only kind left is turned back on";
  EXPECT_EQ(LastToast(), "至少需要选择一个题目类型！");
  EXPECT_EQ(StoredKinds(), "False,False,True") << "nothing is stored then";

  // Shows that the refused tap left no stale state behind: spelling still counts as on, and the
  // middle kind joins it.
  Tap("chinese2EnglishMyToggleController");
  EXPECT_EQ(StoredKinds(), "False,True,True");
}

TEST_F(SettingSceneTest, StoredKindsInAnyCaseShowOnTheirToggles) {
  // Stored before Open(), in mixed case, with just the middle kind on, so a swapped order would
  // show on the toggles.
  PrefsUtils::SetPreference(PrefsKey::QuestionTypeSelectionKey, "false,TRUE,False");
  Open();
  Tap("leftButtons", 2);
  EXPECT_FALSE(IsOn("english2ChineseMyToggleController"));
  EXPECT_TRUE(IsOn("chinese2EnglishMyToggleController"));
  EXPECT_FALSE(IsOn("wordSpellMyToggleController"));
}

TEST_F(SettingSceneTest, QuestionCardsHideTheirKindsAndWaitTogglesAreStored) {
  PrefsUtils::SetPreference(PrefsKey::IsShowQuestionCardKey, false);
  Open();
  Tap("leftButtons", 2);
  EXPECT_FALSE(IsOn("showQuestionMyToggleController"));
  EXPECT_FALSE(Visible("questionPanel")) << "no question cards, no kinds to choose";

  Tap("showQuestionMyToggleController");
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::IsShowQuestionCardKey, false));
  EXPECT_TRUE(Visible("questionPanel"));
  EXPECT_TRUE(Clicked());

  // Both games name their toggle showNextMyToggleController, so the path must include the parent.
  Tap("wordQuimbleSetting/showNextMyToggleController");
  // The fallback is the opposite of the expected value here and in the checks below, so a key that
  // was not stored cannot pass by accident.
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::WordQuimbleWaitAudioPrefKey, true));
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::WordFishingWaitAudioPrefKey, false)) << "the fishing game's own";
  Tap("wordFishingSetting/showNextMyToggleController");
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::WordFishingWaitAudioPrefKey, true));
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::WordQuimbleWaitAudioPrefKey, true));
}

TEST_F(SettingSceneTest, SnakeSpeedHasExactlyOneChoice) {
  // 7 lies outside the speeds stored below, which are 1 for low and 3 for fast.
  PrefsUtils::SetPreference(PrefsKey::WordSnakeSpeedKey, 7);
  Open();
  Tap("leftButtons", 2);
  // Joins the names of the speeds that are on. Two at once, or none, give a string equal to no
  // single name, so one comparison proves that exactly one is chosen.
  auto chosen = [&] {
    std::string on;
    for (const char* name : {"lowSpeedMyToggleController", "mediumSpeedMyToggleController", "fastSpeedMyToggleController"})
      if (IsOn(name)) on += name;
    return on;
  };
  EXPECT_EQ(chosen(), "mediumSpeedMyToggleController") << "a stored 7 counts as medium";

  Tap("fastSpeedMyToggleController");
  EXPECT_EQ(chosen(), "fastSpeedMyToggleController");
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::WordSnakeSpeedKey, 0), 3);
  Tap("fastSpeedMyToggleController");
  EXPECT_EQ(chosen(), "fastSpeedMyToggleController") << "tapping the chosen speed keeps it chosen";
  Tap("lowSpeedMyToggleController");
  EXPECT_EQ(chosen(), "lowSpeedMyToggleController");
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::WordSnakeSpeedKey, 0), 1);
}

// The switches read "turn off", so each shows the inverse of its stored preference. The analytics
// attribute follows the feature, not the switch: turning effects back on sets the switch off but
// reports "True".
TEST_F(SettingSceneTest, SoundSwitchesAreOnWhenTheirFeatureIsOff) {
  PrefsUtils::SetPreference(PrefsKey::BackgroundMusicKey, true);
  PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, false);
  PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, true);
  Open();
  EXPECT_FALSE(IsOn("musicBgToggleController"));
  EXPECT_TRUE(IsOn("musicForegroundToggleController"));
  EXPECT_FALSE(IsOn("musicChineseToggleController"));
  EXPECT_FALSE(Clicked()) << "setting the switches runs no handler";

  Tap("musicForegroundToggleController");
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, false));
  EXPECT_TRUE(Clicked()) << "effects back on: the switch clicks";
  EXPECT_EQ(LastIsOn(ToolAnalytics::AnalyticsEvent::SettingSceneClickForegroundMusic), "True");
  // The new preference already counts for the tap that changes it, so switching effects off makes
  // no click.
  Tap("musicForegroundToggleController");
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, true));
  EXPECT_FALSE(player->audioSource->isPlaying()) << "effects off: no click";

  // Turns effects back on behind the scene's back, because the music switch below could not be
  // heard to click otherwise. No reload is needed.
  PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, true);
  Tap("musicBgToggleController");
  // The music must stop and start along with its preference, not at the next visit to a scene.
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::BackgroundMusicKey, true));
  EXPECT_FALSE(engine::MusicOutput::IsPlaying());
  EXPECT_EQ(LastIsOn(ToolAnalytics::AnalyticsEvent::SettingSceneClickBgMusic), "False") << "the music's new state";
  EXPECT_TRUE(Clicked());
  Tap("musicBgToggleController");
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::BackgroundMusicKey, false));
  EXPECT_TRUE(engine::MusicOutput::IsPlaying());

  Tap("musicChineseToggleController");
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::ChinesePlayKey, true));
  EXPECT_EQ(LastToast(), "已设置不进行播放中文");
  EXPECT_EQ(LastIsOn(ToolAnalytics::AnalyticsEvent::SettingSceneClickChineseMusic), "False");
  Tap("musicChineseToggleController");
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::ChinesePlayKey, false));
  EXPECT_EQ(LastToast(), "已设置播放中文");
  EXPECT_EQ(LastIsOn(ToolAnalytics::AnalyticsEvent::SettingSceneClickChineseMusic), "True");
}

TEST_F(SettingSceneTest, SignOutKeepsTheTokenUntilConfirmed) {
  // The token has to be in place before the scene opens, so that there is a session to lose.
  data.SetToken("0123456789abcdef0123456789abcdef");
  Open();
  Tap("quitAccountButton");
  auto* dialog = ScenesScripts::Public::ShowDialogManager::Instance;
  ASSERT_TRUE(dialog && dialog->IsShowing());
  EXPECT_EQ(dialog->showText->text(), "您确定要退出账号吗？");
  // On this dialog quitButton means "do not sign out"; confirmButton, used further down, is the
  // one that signs out.
  ASSERT_TRUE(driver.Tap(dialog->quitButton->gameObject()));
  driver.Step();
  EXPECT_FALSE(dialog->IsShowing());
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "SettingScene");
  EXPECT_EQ(PrefsUtils::ReadStoredString(PrefsKey::TokenKey, ""), "0123456789abcdef0123456789abcdef");

  // The same dialog object is shown again, so the pointer taken above is still good.
  Tap("quitAccountButton");
  ASSERT_TRUE(driver.Tap(dialog->confirmButton->gameObject()));
  // Two frames let the change to the login scene take effect before its name is read.
  driver.Step();
  driver.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoginScene");
  EXPECT_EQ(PrefsUtils::ReadStoredString(PrefsKey::TokenKey, ""), "");
}

TEST_F(SettingSceneTest, BackReturnsToTheLevelMap) {
  Open();
  Tap("Canvas/quitButton");
  // One frame more than Tap() already gives, for the scene change.
  driver.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MainChoiceLevelScene");
}

}  // namespace
