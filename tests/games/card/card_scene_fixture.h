#pragma once
// The card game's scene against a real content service: the first sample level opened
// as the level map opens it, the card game chosen as the game menu chooses it, and
// helpers to reach the table's state.
#include <string>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "games/card/scene/center_card_parent_controller.h"
#include "games/card/scene/human_player_hand_card_controller.h"
#include "games/card/scene/play_card_manager.h"
#include "games/card/scene/word_quimble_scene.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/table/table_result_dialog_controller.h"
#include "tests/support/level_service_fixture.h"
#include "words/list_utils.h"

namespace card_scene_test {

using ScenesScripts::WordQuimbleScene::Manager::PlayCardManager;
using ScenesScripts::WordQuimbleScene::Rules::CardTurnEngine;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

class CardSceneTest : public test_support::LevelServiceTest {
 protected:
  void SetUp() override {
    LevelServiceTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ScenesScripts::WordQuimbleScene::RegisterWordQuimbleScene();
    ChooseGame(ToolsProject::GameCodeEnum::dcqmp);
    PrefsUtils::SetPreference<bool>(PrefsKey::WordQuimbleIsShowInstrumentKey, true);
    PrefsUtils::SetPreference<bool>(PrefsKey::IsAutoPlayKey, false);
  }
  void TearDown() override {
    engine::Time::timeScale = 1;
    LevelServiceTest::TearDown();
  }

  // Opens the game and runs until the first turn has started.
  void OpenAndDeal(unsigned seed = 5) {
    Tools::ListUtils::random.seed(seed);
    LoadScene("WordQuimbleScene");
    ASSERT_TRUE(Until([] { return Game() && Game()->turnCount > 0; }, 30)) << LastToast();
  }
  static CardTurnEngine* Game() { return PlayCardManager::Instance ? PlayCardManager::Instance->turnEngine() : nullptr; }
  static ScenesScripts::WordQuimbleScene::Controllers::HumanPlayerHandCardController* Hand() {
    return ScenesScripts::WordQuimbleScene::Controllers::HumanPlayerHandCardController::Instance;
  }
  static bool ResultShown() {
    auto* dialog = ScenesScripts::Public::TableResultDialogController::Instance;
    return dialog && dialog->IsShowing();
  }
  // Runs until the user is asked to play an ordinary turn.
  bool UntilUserTurn(double limit = 120) {
    return Until([] {
      auto* game = Game();
      return game && game->data.currentPlayerIndex == 0 && game->IsUserTurnOpen() && Hand() &&
             Hand()->drawCardButton && Hand()->drawCardButton->gameObject()->activeInHierarchy();
    }, limit);
  }
  // Replaces the user's hand and the centre card while the user's ordinary turn is
  // open, and offers the turn again on them.
  void ArrangeUserTurn(ScenesScripts::Public::WordDataList hand, ScenesScripts::Public::WordDataPtr centre) {
    auto& data = Game()->data;
    data.GetHumanPlayerHandData().wordDataList = std::move(hand);
    data.currentWordData = centre;
    if (auto* pile = ScenesScripts::WordQuimbleScene::Controllers::CenterCardParentController::Instance)
      pile->PlaceCardsToCenter(centre);
    PlayCardManager::Instance->OnHandsChanged();
    Game()->normalCardTypePlay.HumanManualPlayCard();
    driver.Step();
  }
  // The next card drawn from the pile.
  void NextDraw(ScenesScripts::Public::WordDataPtr card) {
    auto& data = Game()->data;
    data.wordDataPileList.insert(data.wordDataPileList.begin() + data.cardPointer, std::move(card));
  }
  static ScenesScripts::Public::WordDataPtr Card(ScenesScripts::Public::CardColorType colour,
                                                 ScenesScripts::Public::CardType type, std::string word = "") {
    auto card = std::make_shared<ScenesScripts::Public::WordData>();
    card->cardColorType = colour;
    card->cardtype = type;
    card->word = std::move(word);
    card->meaning = card->word.empty() ? "" : "义";
    return card;
  }
  static ScenesScripts::Public::WordDataPtr Word(ScenesScripts::Public::CardColorType colour, std::string word) {
    return Card(colour, ScenesScripts::Public::CardType::NORMAL_WORD, std::move(word));
  }
  static ItemScripts::WordQuimble::PopUpType Raise(engine::GameObject* card) {
    return card->GetComponent<ItemScripts::WordQuimble::PlayCardItemScript>()->popUpType;
  }
  static bool ResendShowing() {
    auto* dialog = ScenesScripts::Public::ShowDialogManager::Instance;
    return dialog && dialog->IsShowing() && dialog->confirmText->text() == "重新上报";
  }
  bool Visible(const std::string& name) { return engine::testing::HeadlessDriver::IsVisible(driver.Find(name)); }

  bool TapObject(engine::GameObject* obj) {
    const bool tapped = driver.Tap(obj);
    driver.Step();
    return tapped;
  }
  // Taps the part of a hand card that the next card does not cover.
  bool TapCard(int position) {
    engine::GameObject* card = HandCard(position);
    if (!card) return false;
    const float scale = static_cast<float>(engine::Screen::height) / 1170.f;
    const engine::Vec2 centre = engine::testing::HeadlessDriver::ScreenPointOf(card);
    driver.Tap({centre.x - ItemScripts::WordQuimble::PlayCardItemScript::CardSize.x * 0.3f * scale, centre.y});
    driver.Step();
    return true;
  }
  bool TapName(const std::string& name, int k = 1) { return TapObject(driver.Find(name, k)); }
  // The user's card view at hand position `position`.
  engine::GameObject* HandCard(int position) {
    auto* hand = Hand();
    if (!hand || position < 0 || position >= static_cast<int>(hand->cardViews.size())) return nullptr;
    return hand->cardViews[position]->gameObject();
  }
};

}  // namespace card_scene_test
