// The sound dialog of a game scene, driven through taps: switches set from the stored
// settings without running their handlers, each switch written through at once,
// background music stopped and restarted, the confirming click, and the top-bar button.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/music_output.h"
#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/public_background_music_manager.h"
#include "shell/audio/sound_setting_dialog_manager.h"
#include "shell/audio/top_panel_sound_controller.h"
#include "shell/panels/my_toggle_controller.h"
#include "tests/client/client_test_support.h"
#include "tests/client/screenshot_folder.h"

namespace {

using engine::testing::HeadlessDriver;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::PublicBackgroundMusicManager;
using ScenesScripts::Public::SoundSettingDialogManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

// A game scene's frame: a backdrop, a top bar with the sound button, the sound dialog.
void BuildGameFrame() {
  engine::GameObject* canvasObj = engine::GameObject::CreateUI("Canvas");
  canvasObj->AddComponent<engine::Canvas>();
  auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {2532, 1170};
  // A match of 1 scales by height alone, so 1170 units fill the screen's height at any width.
  scaler->matchWidthOrHeight = 1;
  engine::GameObject* backdrop = engine::GameObject::CreateUI("backdrop", canvasObj);
  backdrop->rectTransform()->Stretch();
  backdrop->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(129, 212, 250));
  engine::GameObject* topBar = engine::GameObject::CreateUI("topPanel", canvasObj);
  // Anchored along the whole top edge with the pivot at the top: a width delta of 0 keeps the full
  // width, and the 200 units hang down from the edge.
  topBar->rectTransform()->SetAnchors({0, 1}, {1, 1});
  topBar->rectTransform()->SetPivot({0.5f, 1});
  topBar->rectTransform()->SetSizeDelta({0, 200});
  topBar->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(255, 255, 255, 120));
  ScenesScripts::Public::TopPanelSoundController* sound = ScenesScripts::Public::CreateTopPanelSoundButton(topBar);
  sound->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
  // Measured from the middle of the bar's right edge, so the button stays 120 units inside it at
  // any width.
  sound->rectTransform()->SetAnchoredPosition({-120, 0});
  ScenesScripts::Public::CreateSoundSettingDialog();
}

// Every test begins with music off, effects on and Chinese off, and with the dialog built but
// hidden. A tap therefore turns music or Chinese on first, but effects off.
class SoundSettingDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioOutput::OpenSilent();
    engine::SceneRegistry::Register("SoundDialogGameScene", BuildGameFrame);
    // Stored before the scene loads, because the dialog takes its switch states from here when it
    // starts. The mix of off, on, off would expose a dialog that gave all three the same state.
    PrefsUtils::SetPreference(PrefsKey::BackgroundMusicKey, false);
    PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, true);
    PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, false);
    player = AudioManager::Create();
    PublicBackgroundMusicManager::Create();
    engine::SceneManager::LoadScene("SoundDialogGameScene");
    driver.Step();  // loads at the end of the frame
    driver.Step();  // the scene starts
    // Read after the second step, when the new scene has started; the pointer is good only as long
    // as that scene.
    dialog = SoundSettingDialogManager::Instance;
    ASSERT_NE(dialog, nullptr);
  }
  // The music output is static and outlives the fixture, so music left on by one test would still
  // play in the next.
  void TearDown() override { engine::MusicOutput::Stop(); }

  bool DialogShown() const { return HeadlessDriver::IsVisible(dialog->dialogDialog.get()); }
  // Checks the clip as well as the playing state, so another sound from the same source does not
  // count as a click.
  bool Clicked() const {
    return player->audioSource->isPlaying() && player->audioSource->clip == player->buttonClickSound;
  }
  // Taps a switch after silencing the player, so any click heard comes from this tap.
  void TapSwitch(const char* name) {
    AudioManager::StopPlaySound();
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(driver.Tap(driver.Find(name))) << name;
    driver.Step();
  }
  // The default is false, so a key that was not stored reads the same as one stored as off.
  static bool Stored(const char* key) { return PrefsUtils::GetPreference<bool>(key, false); }

  // Declared ahead of the driver, so it exists before SetUp stores a setting and is destroyed
  // after the driver.
  client_test::DataFolder data;
  HeadlessDriver driver;
  AudioManager* player = nullptr;
  SoundSettingDialogManager* dialog = nullptr;
};

TEST_F(SoundSettingDialogTest, StartsHiddenWithTheStoredStatesAndRunsNoHandler) {
  EXPECT_FALSE(DialogShown());
  EXPECT_FALSE(dialog->bgMusicToggleController->toggle->isOn());
  EXPECT_TRUE(dialog->effectSoundToggleController->toggle->isOn());
  EXPECT_FALSE(dialog->chineseSoundToggleController->toggle->isOn());
  EXPECT_FALSE(engine::MusicOutput::IsPlaying());
  // Turning effects on clicks when its handler runs, so silence here shows that the switch was set
  // to on without it.
  EXPECT_FALSE(player->audioSource->isPlaying());
  EXPECT_FALSE(Stored(PrefsKey::BackgroundMusicKey));
  EXPECT_FALSE(Stored(PrefsKey::ChinesePlayKey));
}

TEST_F(SoundSettingDialogTest, TheTopBarButtonClicksAndOpensTheDialog) {
  ASSERT_TRUE(driver.Tap(driver.Find("soundButton")));
  driver.Step();
  EXPECT_TRUE(DialogShown());
  EXPECT_TRUE(Clicked());
  // Silences the first click, which could still be playing and be taken for a second one.
  AudioManager::StopPlaySound();
  // The result is ignored, since the open dialog and not the button receives this tap.
  driver.Tap(driver.Find("soundButton"));
  driver.Step();
  EXPECT_FALSE(Clicked()) << "the open dialog covers the top bar";
}

TEST_F(SoundSettingDialogTest, BackgroundMusicStopsAtOnceAndRestarts) {
  dialog->ShowDialog();
  driver.Step();
  TapSwitch("bgMusicToggleController");
  EXPECT_TRUE(Stored(PrefsKey::BackgroundMusicKey));
  EXPECT_TRUE(engine::MusicOutput::IsPlaying());
  EXPECT_TRUE(Clicked());

  TapSwitch("bgMusicToggleController");
  EXPECT_FALSE(Stored(PrefsKey::BackgroundMusicKey));
  EXPECT_FALSE(engine::MusicOutput::IsPlaying());
  EXPECT_TRUE(Clicked()) << "the music switch clicks both ways";

  // The third tap shows that music starts again after a stop, not just for the first time.
  TapSwitch("bgMusicToggleController");
  EXPECT_TRUE(engine::MusicOutput::IsPlaying());
}

TEST_F(SoundSettingDialogTest, SoundEffectsClickOnlyWhenTurnedOn) {
  dialog->ShowDialog();
  driver.Step();
  TapSwitch("effectSoundToggleController");
  EXPECT_FALSE(Stored(PrefsKey::SoundEffectKey));
  // Tests for any sound at all, which is stricter than asking whether the click was heard.
  EXPECT_FALSE(player->audioSource->isPlaying()) << "turning effects off plays nothing";

  TapSwitch("effectSoundToggleController");
  EXPECT_TRUE(Stored(PrefsKey::SoundEffectKey));
  EXPECT_TRUE(Clicked()) << "turning effects on confirms with a click";
}

TEST_F(SoundSettingDialogTest, ChineseSwitchAndConfirmThenTheStateIsKept) {
  dialog->ShowDialog();
  driver.Step();
  TapSwitch("chineseSoundToggleController");
  EXPECT_TRUE(Stored(PrefsKey::ChinesePlayKey));
  EXPECT_FALSE(player->audioSource->isPlaying()) << "the Chinese switch is silent";

  // Empties the player so that the click checked below can come only from the confirm button.
  AudioManager::StopPlaySound();
  ASSERT_TRUE(driver.Tap(driver.Find("confirmButton")));
  driver.Step();
  EXPECT_FALSE(DialogShown());
  EXPECT_TRUE(Clicked());

  dialog->ShowDialog();
  driver.Step();
  // SetUp stored this switch as off, so being on here comes from the tap above.
  EXPECT_TRUE(dialog->chineseSoundToggleController->toggle->isOn()) << "showing again keeps the user's change";
}

TEST_F(SoundSettingDialogTest, ANewSceneBringsItsOwnDialog) {
  engine::SceneManager::LoadScene("SoundDialogGameScene");
  // Two steps as in SetUp: one for the load at the end of the frame, one for the new scene's
  // start.
  driver.Step();
  driver.Step();
  ASSERT_NE(SoundSettingDialogManager::Instance, nullptr);
  // The old pointer is only compared by address. Its scene has been replaced, so nothing may be
  // read through it.
  EXPECT_NE(SoundSettingDialogManager::Instance, dialog);
  EXPECT_FALSE(HeadlessDriver::IsVisible(SoundSettingDialogManager::Instance->dialogDialog.get()));
}

TEST_F(SoundSettingDialogTest, Screenshot) {
  const std::filesystem::path folder = client_test::ScreenshotFolder();
  ASSERT_TRUE(driver.Tap(driver.Find("soundButton")));
  // Runs 0.2 s past the tap, so the picture shows the dialog after it has opened.
  driver.Advance(0.2);
  EXPECT_TRUE(driver.SaveScreenshot((folder / "sound_dialog.png").string()));
}

}  // namespace
