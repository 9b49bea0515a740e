/*
 * Makes the object-pool templates for card views and spelling tiles and hands them to the pool
 * manager. BuildPlayCard puts the word, function, colour-change and back panels on one object, one
 * over the other, and stores their parts in the fields of PlayCardItemScript, so that one pooled
 * object can serve for different kinds of card. RegisterWordQuimblePools passes builder functions
 * rather than finished objects, and it needs the pool manager to exist when it is called.
 */
#include "games/card/scene/play_card_prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/card/scene/play_card_item_script.h"
#include "games/card/scene/word_quimble_color_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/spelling/spelling_tile_script.h"
#include "shell/spelling/spelling_widgets.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::WordQuimbleScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using ItemScripts::WordQuimble::PlayCardItemScript;
using Utils::WordQuimbleColorUtils;
using namespace ScenesScripts::Public::UiParts;

constexpr const char* kFrame = "Images/WordQuimblePage/card_face";
constexpr const char* kPanel = "Images/WordQuimblePage/card_panel";
constexpr const char* kInner = "Images/WordQuimblePage/card_inner";

// Makes a square corner mark that starts with the circle picture and returns its image so that the
// sprite can be replaced per card. It takes no raycasts, so a tap on the mark is left to the
// card's own button.
engine::Image* Mark(const std::string& name, GameObject* parent, engine::Vec2 anchor, engine::Vec2 position, float size) {
  engine::Image* mark = AddImage(Sized(name, parent, anchor, position, {size, size}), "Images/WordQuimblePage/mark_circle");
  mark->SetRaycastTarget(false);
  return mark;
}

// No panel is hidden here and the word and function texts start empty, so whoever takes a card
// from the pool has to choose the face and fill it.
GameObject* BuildPlayCard() {
  GameObject* obj = GameObject::CreateUI(Tools::ObjectPoolTag::PlayCardPrefab);
  obj->rectTransform()->SetSizeDelta(PlayCardItemScript::CardSize);
  auto* card = obj->AddComponent<PlayCardItemScript>();
  // Card faces are drawn whole at their one size (one draw each, not nine slices).
  card->bgPanelImage = AddImage(obj, kFrame);
  // The button sits on the root, next to the background image, so the whole card is one tap area;
  // the pictures laid over it have raycasts switched off.
  card->cardButton = obj->AddComponent<engine::Button>();
  // Without a transition the button's state does not tint or swap the card picture, so the face
  // keeps the colour set for the card.
  card->cardButton->transition = engine::Selectable::Transition::None;

  // Word face: the word, its picture, a line and the meaning on a light panel.
  GameObject* word = Anchored("wordPanelRectTransform", obj, {0, 0}, {1, 1}, {12, 14}, {-12, -12});
  AddImage(word, kInner, false, WordQuimbleColorUtils::CardInner)->SetRaycastTarget(false);
  card->titleText = AddText(Anchored("titleText", word, {0, 1}, {1, 1}, {30, -66}, {-30, -8}), "", 38,
                            WordQuimbleColorUtils::TextRed, TextAnchor::MiddleCenter, true);
  card->cardImage = AddImage(Anchored("cardImage", word, {0, 0}, {1, 1}, {14, 84}, {-14, -70}), kPanel);
  card->cardImage->SetRaycastTarget(false);
  // Word pictures can have other proportions than this area, so they are fitted inside it and not
  // stretched.
  card->cardImage->SetPreserveAspect(true);
  card->lineImage = AddImage(Anchored("lineImage", word, {0, 0}, {1, 0}, {20, 74}, {-20, 80}), kPanel);
  card->lineImage->SetRaycastTarget(false);
  engine::Text* meaning = AddText(Anchored("translateText", word, {0, 0}, {1, 0}, {8, 4}, {-8, 72}), "", 28,
                                  WordQuimbleColorUtils::TextRed, TextAnchor::MiddleCenter, true);
  card->translateText = meaning;
  // Both marks sit 20 units in from their top corner; the x offset changes sign because the second
  // is measured from the right edge.
  card->wordCornerMarks = {Mark("cornerMarkImage", word, {0, 1}, {20, -20}, 30),
                           Mark("cornerMarkImage2", word, {1, 1}, {-20, -20}, 30)};
  card->wordPanelRectTransform = word;

  // Skip, reverse, draw two and question faces: a big white symbol and its name.
  GameObject* function = Filling("functionPanelRectTransform", obj);
  GameObject* disc = Sized("symbolDisc", function, {0.5f, 0.5f}, {0, 14}, {150, 150});
  AddImage(disc, "Images/WordQuimblePage/mark_circle", false, engine::Color{1, 1, 1, 0.28f})->SetRaycastTarget(false);
  card->functionSymbolText = AddText(Filling("functionSymbolText", disc), "", 96, engine::Color::white(),
                                     TextAnchor::MiddleCenter, true);
  card->functionNameText = AddText(Anchored("functionNameText", function, {0, 0}, {1, 0}, {6, 14}, {-6, 66}), "", 34,
                                   engine::Color::white(), TextAnchor::MiddleCenter, true);
  // This face has its own pair of marks, larger and further in than those of the word face, so a
  // colour's shape has to be set on both lists.
  card->functionCornerMarks = {Mark("cornerMarkImage", function, {0, 1}, {30, -30}, 34),
                               Mark("cornerMarkImage2", function, {1, 1}, {-30, -30}, 34)};
  card->functionPanelRectTransform = function;

  // Colour change: a four-colour wheel; the chosen colour's shape shows on it later.
  GameObject* change = Filling("changeColorPanelRectTransform", obj);
  AddImage(Sized("colourWheel", change, {0.5f, 0.5f}, {0, 16}, {160, 160}), "Images/WordQuimblePage/colour_wheel")
      ->SetRaycastTarget(false);
  // It shares the wheel's centre and is 70 wide against 160, so the wheel stays visible as a ring
  // around the chosen shape.
  card->changeColorImage = AddImage(Sized("changeColorImage", change, {0.5f, 0.5f}, {0, 16}, {70, 70}),
                                    "Images/WordQuimblePage/mark_circle");
  card->changeColorImage->SetRaycastTarget(false);
  AddText(Anchored("changeColorNameText", change, {0, 0}, {1, 0}, {6, 14}, {-6, 66}), "变色", 34, engine::Color::white(),
          TextAnchor::MiddleCenter, true);
  card->changeColorPanelRectTransform = change;

  GameObject* back = Filling("cardBackRectTransform", obj);
  AddImage(back, "Images/WordQuimblePage/card_back")->SetRaycastTarget(false);
  card->cardBackRectTransform = back;
  return obj;
}

}  // namespace

// Call this before anything asks the pool for either tag. Without a pool manager it returns
// silently and neither tag is registered.
void RegisterWordQuimblePools() {
  auto* pool = Tools::ObjectPoolManager::Instance;
  if (!pool) return;
  // BuildPlayCard is passed, not called, so no card is built by this line.
  pool->AddPoolItem({.tag = Tools::ObjectPoolTag::PlayCardPrefab, .itemTemplate = BuildPlayCard, .maxSize = 40, .myRectTransform = std::nullopt});
  // The tile lines of the spelling dialog are configured with this same tag, so the two have to
  // stay in step.
  pool->AddPoolItem({.tag = Tools::ObjectPoolTag::WordQuimbleLetterPanel,
                     .itemTemplate = [] {
                       GameObject* obj = GameObject::CreateUI(Tools::ObjectPoolTag::WordQuimbleLetterPanel);
                       // The script is added in the argument list, so the shared builder receives
                       // both the bare object and the component to fill. The height of 124 matches
                       // the height of the tile lines in the spelling dialog.
                       ScenesScripts::Public::BuildSpellingTile(
                           obj, obj->AddComponent<ScenesScripts::Public::SpellingTileScript>(),
                           {.selectedPicture = "Images/WordSpellPage/letter_selected",
                            .unselectedPicture = "Images/WordSpellPage/letter_unselected",
                            .fontSize = 64,
                            .height = 124});
                       return obj;
                     },
                     .maxSize = 20,
                     .myRectTransform = std::nullopt});
}

}  // namespace ScenesScripts::WordQuimbleScene
