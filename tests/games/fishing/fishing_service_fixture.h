/*
 * Opens the fishing scene against the content service and reads the table back both as data and as
 * shown. SetUp registers the scene; Open then picks the game, writes the preferences and loads it,
 * after which the handles reach the live controllers through their static instances. These may be
 * null while no scene is running, so UsersTurn and ResultShown test them first. Cards are compared
 * by value: SlotCards gathers what the centre row displays, and SameCard matches it with the
 * table's lists.
 */
#pragma once
// The fishing scene against the real content service, opened the way the game menu
// opens it, with handles on the table's state and views.
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "games/fishing/word_fishing_card_play.h"
#include "games/fishing/word_fishing_center_slots.h"
#include "games/fishing/word_fishing_data_manager.h"
#include "games/fishing/word_fishing_play_card_item_script.h"
#include "games/fishing/word_fishing_player_hand_controller.h"
#include "games/fishing/word_fishing_result_controllers.h"
#include "games/fishing/word_fishing_scene.h"
#include "games/fishing/word_fishing_seat_controllers.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/client/review_shapes.h"
#include "tests/support/level_service_fixture.h"

namespace fishing_test {

using ScenesScripts::WordFishingScene::Controllers::WordFishingGameOverDialogController;
using ScenesScripts::WordFishingScene::Controllers::WordFishingPlayerHandController;
using ScenesScripts::WordFishingScene::Data::WordFishingData;
using ScenesScripts::WordFishingScene::Manager::WordFishingDataManager;
using ScenesScripts::WordFishingScene::Manager::WordFishingPlayCardManager;
using ToolsProject::SceneData;

class FishingServiceTest : public test_support::LevelServiceTest {
 protected:
  void SetUp() override {
    LevelServiceTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    ScenesScripts::WordFishingScene::RegisterWordFishingScene();
  }
  void TearDown() override {
    // The time scale is static and outlives the scene; a changed value would carry over into the
    // next test.
    engine::Time::timeScale = 1;
    LevelServiceTest::TearDown();
  }

  void Open(bool autoPlay, bool instructionsSeen = true) {
    ChooseGame(ToolsProject::GameCodeEnum::dcdjb);
    // Both preferences are written before the scene loads, so that it starts with them in place.
    ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::IsAutoPlayKey, autoPlay);
    ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordFishingIsShowInstrumentKey, instructionsSeen);
    LoadScene("WordFishingScene");
  }

  static WordFishingDataManager* Table() { return WordFishingDataManager::Instance; }
  static WordFishingPlayerHandController* Hand() { return WordFishingPlayerHandController::Instance; }
  // The callback is set only while the table waits for the user's card, which makes it a stricter
  // test than the seat number.
  static bool UsersTurn() { return Hand() && static_cast<bool>(Hand()->playCardAction); }
  static bool ResultShown() {
    return WordFishingGameOverDialogController::Instance && WordFishingGameOverDialogController::Instance->IsShowing();
  }
  // The cards the centre slots show, left to right.
  std::vector<WordFishingData> SlotCards() const {
    namespace Slots = ScenesScripts::WordFishingScene::Controllers::CenterSlots;
    std::vector<WordFishingData> cards;
    engine::GameObject* row = driver.Find("centerCardParent");
    for (int k = 0; k < Slots::SlotCount(row); ++k)
      if (auto* card = Slots::CardIn(Slots::Slot(row, k))) cards.push_back(card->wordFishingData);
    return cards;
  }

  // The same moment at the phone, wide phone, 16:9 and 4:3 sizes ("name_WxH.png").
  void Shot(const std::string& name) { client_test::ShotAtReviewShapes(driver, name); }
};

// Two copies of a word with the same side and score count as the same card.
inline bool SameCard(const WordFishingData& a, const WordFishingData& b) {
  return a.word == b.word && a.meaning == b.meaning && a.isWordOrMeaning == b.isWordOrMeaning && a.score == b.score;
}

}  // namespace fishing_test
