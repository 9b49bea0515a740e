/*
 * Builds the fishing card's view tree in code and registers the builder with the object pool. The
 * root keeps the tap area, sorting canvas and fade group, while a separate body below it holds the
 * back and the front. The front stacks an English face, a meaning face and a strip of coin marks,
 * and the item script gets a reference to each part it works with. Texts start empty here, as the
 * card's data is set only after a view is taken from the pool.
 */
#include "games/fishing/word_fishing_card_template.h"

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "games/fishing/word_fishing_color_utils.h"
#include "games/fishing/word_fishing_play_card_item_script.h"
#include "shell/log/log_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::WordFishingScene {

using engine::GameObject;
using engine::TextAnchor;
using ItemScripts::WordFishing::WordFishingPlayCardItemScript;
using Utils::WordFishingColorUtils;
using namespace ScenesScripts::Public::UiParts;

namespace {

constexpr const char* kPage = "Images/WordFishingPage/";

std::string Art(const char* name) { return std::string(kPage) + name; }

}  // namespace

GameObject* CreateWordFishingPlayCard() {
  engine::BuildScope scope;
  GameObject* root = GameObject::CreateUI(Tools::ObjectPoolTag::WordFishingPlayCardPrefab);
  root->rectTransform()->SetSizeDelta(kCardSize);
  auto* card = root->AddComponent<WordFishingPlayCardItemScript>();
  // The tap area stays put while the body rises.
  auto* hit = root->AddComponent<engine::Image>();
  // Alpha 0 keeps the image unseen while it still gives the button an area to hit. The images
  // below turn their raycast target off so that they do not take the tap instead.
  hit->SetColor(engine::Color{1, 1, 1, 0});
  card->cardButton = root->AddComponent<engine::Button>();
  // The button shows no look of its own; the selected and unselected sprites and colours are
  // handed to the item script below.
  card->cardButton->transition = engine::Selectable::Transition::None;
  // Lets the card be sorted apart from its parent canvas; without this flag its own sorting order
  // has no effect.
  root->AddComponent<engine::Canvas>()->overrideSorting = true;
  // One alpha for the whole card, used when the oldest card of the centre row fades out.
  card->canvasGroup = root->AddComponent<engine::CanvasGroup>();
  root->AddComponent<engine::LayoutElement>();

  GameObject* body = Filling("cardBody", root);
  card->cardBody = body->rectTransform();

  GameObject* back = Filling("cardBackTransform", body);
  AddImage(back, Art("card_back"))->SetRaycastTarget(false);
  card->cardBackTransform = back;

  GameObject* front = Filling("frontTransform", body);
  card->frontImage = AddImage(front, Art("card_front"), true);
  card->frontImage->SetRaycastTarget(false);
  card->frontTransform = front;
  // On a card 200 wide the strip is 200 - 8 - 8 = 184 wide and 62 - 8 = 54 high.
  GameObject* bottom = Anchored("bottomImage", front, {0, 0}, {1, 0}, {8, 8}, {-8, 62});
  card->bottomImage = AddImage(bottom, Art("card_bottom"), true);
  card->bottomImage->SetRaycastTarget(false);
  card->cardUnselectedSprite = engine::Resources::LoadSprite(Art("card_front"));
  card->cardSelectedSprite = engine::Resources::LoadSprite(Art("card_front_selected"));
  card->cardUnselectedBottomSprite = engine::Resources::LoadSprite(Art("card_bottom"));
  card->cardSelectedBottomSprite = engine::Resources::LoadSprite(Art("card_bottom_selected"));
  card->cardUnselectedTextColor = WordFishingColorUtils::CardUnselectedTextColor;
  card->cardSelectedTextColor = WordFishingColorUtils::CardSelectedTextColor;
  card->defaultBlueSprite = engine::Resources::LoadSprite(Art("picture_blue"));
  card->defaultGreenSprite = engine::Resources::LoadSprite(Art("picture_green"));

  GameObject* english = Filling("englishWordTransform", front);
  card->englishWordTransform = english;
  // The word takes the upper half of the card and the pronunciation the lower half, from 70 up,
  // which clears the strip that ends at 62.
  card->wordText = AddText(Anchored("wordText", english, {0, 0.5f}, {1, 1}, {10, 0}, {-10, -24}), "", 50,
                           WordFishingColorUtils::CardUnselectedTextColor, TextAnchor::MiddleCenter, true);
  // A long word runs past its box instead of wrapping onto a second line.
  card->wordText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  card->pronounciationText = AddText(Anchored("pronounciationText", english, {0, 0}, {1, 0.5f}, {10, 70}, {-10, 0}),
                                     "", 32, WordFishingColorUtils::CardUnselectedTextColor, TextAnchor::MiddleCenter);
  card->pronounciationText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);

  // Fills the same area as the English face, so the two overlap unless one of them is hidden.
  GameObject* meaning = Filling("meaningWordTransform", front);
  card->meaningWordTransform = meaning;
  // Centred 74 below the top and 112 high, the picture ends at 74 + 56 = 130, just where the
  // translation's box begins.
  GameObject* picture = Sized("cardImage", meaning, {0.5f, 1}, {0, -74}, {150, 112});
  card->cardImage = AddImage(picture, Art("picture_blue"));
  card->cardImage->SetRaycastTarget(false);
  card->translateText = AddText(Anchored("translateText", meaning, {0, 0}, {1, 1}, {8, 60}, {-8, -130}), "", 38,
                                WordFishingColorUtils::CardUnselectedTextColor, TextAnchor::MiddleCenter, true);

  // Five coin marks in a row on the bottom strip.
  GameObject* marks = Anchored("scoreGroupPanelRectTransform", front, {0, 0}, {1, 0}, {10, 12}, {-10, 58});
  auto* row = marks->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 2;
  row->childAlignment = TextAnchor::MiddleCenter;
  // Without forced expansion the marks stay packed in the middle. Five of them need 5 * 34 + 4 * 2
  // = 178 of the panel's 180.
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  card->scoreGroupPanelRectTransform = marks->rectTransform();
  // Lets the loop fill five separate fields. The list must grow with ScoreMarkCount, or the extra
  // entries are null and the loop writes through them.
  engine::Ref<GameObject>* slots[WordFishingPlayCardItemScript::ScoreMarkCount] = {
      &card->scorePanel1, &card->scorePanel2, &card->scorePanel3, &card->scorePanel4, &card->scorePanel5};
  for (int k = 0; k < WordFishingPlayCardItemScript::ScoreMarkCount; ++k) {
    GameObject* mark = Centred("scorePanel" + std::to_string(k + 1), marks, {}, {34, 34});
    AddImage(mark, "Images/Table/coin")->SetRaycastTarget(false);
    *slots[k] = mark;
  }
  return root;
}

void RegisterWordFishingPools() {
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  // The pool manager has to exist before this call; otherwise nothing is registered and only the
  // warning tells of it.
  if (!pool) {
    Tools::LogManager::LogWarning("No object pool for the fishing cards.");
    return;
  }
  Tools::PoolItem item;
  // The same tag is used to take a card out and to return it, so all of these places must agree.
  item.tag = Tools::ObjectPoolTag::WordFishingPlayCardPrefab;
  // The pool is given the function, not a finished object, so it can build views itself.
  item.itemTemplate = CreateWordFishingPlayCard;
  item.maxSize = 30;
  pool->AddPoolItem(std::move(item));
}

}  // namespace ScenesScripts::WordFishingScene
