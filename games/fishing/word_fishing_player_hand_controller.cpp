/*
 * Keeps the user's cards as children of one layout object and takes their index, drawing order and
 * spacing from the child order. No separate list is stored: Cards() reads the children afresh for
 * each pass, so a change to the children needs the three refreshes that AddCard runs. Taps come
 * back through OnCardClicked, which raises a card first and hands it to playCardAction on the next
 * tap. LateUpdate keeps the usable width and the turn tip in step.
 */
#include "games/fishing/word_fishing_player_hand_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "games/fishing/word_fishing_play_card_item_script.h"
#include "shell/motion/gap_calculator_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/table/table_top_panel_controller.h"

namespace ScenesScripts::WordFishingScene::Controllers {

using ItemScripts::WordFishing::WordFishingPlayCardItemScript;

void WordFishingPlayerHandController::OnDestroy() {
  // Cleared only while it still points here, so a hand that registered later keeps its place.
  if (Instance == this) Instance = nullptr;
}

void WordFishingPlayerHandController::LateUpdate() {
  UpdateTotalWidth();
  const bool mayPlay = static_cast<bool>(playCardAction);
  // The tip follows playCardAction, so setting or clearing the action is enough; the comparison
  // limits SetActive to real changes.
  if (turnTipObject && turnTipObject->activeSelf() != mayPlay) turnTipObject->SetActive(mayPlay);
}

void WordFishingPlayerHandController::UpdateTotalWidth() {
  if (!playerHandAreaRectTransform) return;
  const float padding = horizontalLayoutGroup ? horizontalLayoutGroup->padding.horizontal() : 0;
  totalWidth = playerHandAreaRectTransform->rect().width - padding;
}

std::vector<WordFishingPlayCardItemScript*> WordFishingPlayerHandController::Cards() const {
  std::vector<WordFishingPlayCardItemScript*> cards;
  for (engine::GameObject* child : gameObject()->children()) {
    if (!child->activeSelf() || child->IsDestroying()) continue;
    auto* card = child->GetComponent<WordFishingPlayCardItemScript>();
    auto* element = child->GetComponent<engine::LayoutElement>();
    if (card && !(element && element->ignoreLayout)) cards.push_back(card);
  }
  return cards;
}

WordFishingPlayCardItemScript* WordFishingPlayerHandController::CardAt(int cardIndex) const {
  const auto cards = Cards();
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cards.size())) return nullptr;
  return cards[cardIndex];
}

void WordFishingPlayerHandController::AddCard(const Data::WordFishingData& wordFishingData) {
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  engine::GameObject* obj = pool ? pool->GetPooledObject(Tools::ObjectPoolTag::WordFishingPlayCardPrefab) : nullptr;
  auto* card = obj ? obj->GetComponent<WordFishingPlayCardItemScript>() : nullptr;
  if (!card) return;
  // Parented before the refreshes below, because Cards() finds the new view only among the
  // children.
  obj->SetParent(gameObject(), false);  // the last child
  card->ResetLayout();
  card->SetData(wordFishingData);
  UpdateSpacing();
  SetCanvasOrder();
  SetCardIndex();
  card->clickCallback = [this](bool isPopUp, int cardIndex, const Data::WordFishingData& data,
                               WordFishingPlayCardItemScript* view) { OnCardClicked(isPopUp, cardIndex, data, view); };
  SetAllNonePopup();
}

void WordFishingPlayerHandController::UpdateSpacing() {
  if (!horizontalLayoutGroup) return;
  UpdateTotalWidth();
  std::vector<float> widths;
  for (WordFishingPlayCardItemScript* card : Cards()) widths.push_back(card->gameObject()->rectTransform()->rect().width);
  // A gap above MaxSpacing is cut to 2, so a few cards stay close together; a smaller one passes
  // unchanged, and a negative one makes neighbours overlap.
  horizontalLayoutGroup->spacing = std::min(Tools::GapCalculatorUtils::CalculateGapWidth(totalWidth, widths), MaxSpacing);
}

void WordFishingPlayerHandController::SetCanvasOrder() {
  int k = 0;
  // Orders run 10, 11, 12 from the left, so where cards overlap the right one lies on top.
  for (WordFishingPlayCardItemScript* card : Cards()) card->SetCanvasOrder(k++ + 10);
}

void WordFishingPlayerHandController::SetCardIndex() {
  int k = 0;
  for (WordFishingPlayCardItemScript* card : Cards()) card->cardIndex = k++;
}

void WordFishingPlayerHandController::SetAllNonePopup() {
  for (WordFishingPlayCardItemScript* card : Cards()) card->SetNonePopUp();
}

void WordFishingPlayerHandController::OnCardClicked(bool isPopUp, int cardIndex, const Data::WordFishingData& data,
                                                    WordFishingPlayCardItemScript* card) {
  if (ScenesScripts::Public::TableTopPanelController::IsPaused()) return;
  if (!isPopUp) {
    // Lowering comes first, since it covers this card too and would undo its raise.
    SetAllNonePopup();
    card->SetPopUp();
    return;
  }
  // Runs a local copy, so the action may clear or replace playCardAction while it is executing. An
  // empty action means the user may not play, and the tap does nothing.
  if (std::function<void(int, const Data::WordFishingData&)> play = playCardAction) play(cardIndex, data);
}

}  // namespace ScenesScripts::WordFishingScene::Controllers
