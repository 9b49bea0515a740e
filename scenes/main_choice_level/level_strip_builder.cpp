/*
 * Builds the level cards' template and the scrolling strip that holds the cards.
 * RegisterLevelPanelPool gives the object pool CreateLevelPanel as the maker of "LevelPanel"
 * items, so the pool has to exist by then. CreateLevelPanel assembles one card and fills the
 * references of its LevelPanelScript, with BuildProgress and BuildLock adding their parts to the
 * same script. CreateChoiceLevelController builds the canvas, viewport and content row, and passes
 * them to the controller. Texts start empty except for the unlock hint, and the strip starts
 * without cards.
 */
#include "scenes/main_choice_level/level_strip_builder.h"

#include <string>
#include <utility>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/main_choice_level/choice_level_controller.h"
#include "scenes/main_choice_level/level_panel_script.h"
#include "scenes/main_choice_level/lock_animation_script.h"
#include "shell/log/log_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::MainChoiceLevelScene {
namespace {

using namespace engine;
using namespace Public::UiParts;
using ItemScripts::MainChoiceLevel::LevelPanelScript;
using ItemScripts::MainChoiceLevel::LockAnimationScript;

// The vertical positions below are fitted to this height of 700: unit 38 to 122, title 130 to 240,
// word plate 280 to 376, gems 420 to 520, progress bar 580 to 626.
constexpr Vec2 kCardSize{540, 700};

// A node centred horizontally, its top `top` units below the parent's top.
GameObject* TopCentred(const char* name, GameObject* parent, float top, Vec2 size, float x = 0) {
  // The y offset is negated because UI coordinates grow upwards: a top of 580 becomes -580 from
  // the parent's upper edge.
  return Pinned(name, parent, {0.5f, 1}, {x, -top}, size);
}

// A picture that lets taps through to the card's button.
Image* AddPassiveImage(GameObject* o, const std::string& path, bool sliced = false) {
  Image* image = AddImage(o, path, sliced);
  image->SetRaycastTarget(false);
  return image;
}

// Bold centred text on one line, filled in by the card's script.
Text* AddLineText(GameObject* o, int size, Color color) {
  Text* t = AddText(o, "", size, color, TextAnchor::MiddleCenter, true);
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  return t;
}

// Bold centred text that wraps, and shrinks down to `minSize` to fit its box.
Text* AddFittedText(GameObject* o, int size, int minSize) {
  Text* t = AddText(o, "", size, Color::white(), TextAnchor::MiddleCenter, true);
  t->SetBestFit(true, minSize);
  return t;
}

// Shows gems towards the target; it only displays, so it takes no taps.
Slider* BuildProgress(GameObject* card, LevelPanelScript* script) {
  GameObject* bar = TopCentred("progressSlider", card, 580, {430, 46});
  script->progressBg = AddPassiveImage(Filling("progressBg", bar),
                                       "Images/MainLevelPage/level_yellow_progress_bg", true);
  // The fill sits 6 units inside the 430 by 46 bar, which leaves it 418 by 34 and keeps a rim of
  // the background visible.
  GameObject* fillArea = Anchored("Fill Area", bar, {0, 0}, {1, 1}, {6, 6}, {-6, -6});
  GameObject* fill = Filling("progressFill", fillArea);
  script->progressFill =
      AddPassiveImage(fill, "Images/MainLevelPage/level_yellow_progress_fill", true);
  // The handle's track stops 20 short of each end, so its anchor travels 390 units rather than the
  // bar's full 430.
  GameObject* handleArea = Anchored("Handle Slide Area", bar, {0, 0}, {1, 1}, {20, 0}, {-20, 0});
  GameObject* handle = Sized("progressHandle", handleArea, {0, 0.5f}, {0, 0}, {70, 70});
  script->progressHandle =
      AddPassiveImage(handle, "Images/MainLevelPage/level_yellow_progress_handle");

  auto* slider = bar->AddComponent<Slider>();
  slider->fillRect = fill->rectTransform();
  slider->handleRect = handle->rectTransform();
  // Without a transition the slider keeps its normal colours although it is made non-interactable
  // below.
  slider->transition = Selectable::Transition::None;
  slider->SetInteractable(false);
  return slider;
}

// The gray veil over a locked card with its lock and the "open me" hint.
void BuildLock(GameObject* card, LevelPanelScript* script) {
  // Added to the card after the tap area, the veil lies on top of it. Its image keeps raycasts on,
  // so while the veil is active a tap reaches this button and not levelButton.
  GameObject* veil = Filling("lockImageBgButton", card);
  AddImage(veil, "Images/MainLevelPage/level_lock_bg", true);
  auto* veilButton = veil->AddComponent<Button>();
  veilButton->transition = Selectable::Transition::None;
  // Gives the veil, lock and hint one shared alpha, so they can fade together without each graphic
  // being changed.
  veil->AddComponent<CanvasGroup>();

  // Low on the card, over the empty progress bar, so the name and word count stay readable.
  GameObject* lock = TopCentred("lockAnimationScript", veil, 515, {124, 150});
  AddPassiveImage(lock, "Images/MainLevelPage/lock");
  auto* swing = lock->AddComponent<LockAnimationScript>();

  // The hint covers 470 to 560 and the lock 515 to 665, so they overlap by 45 units; being the
  // later sibling, the hint is drawn over the lock.
  GameObject* hint = TopCentred("isCanUnLockText", veil, 470, {330, 90});
  AddPassiveImage(hint, "Images/MainLevelPage/unlock_hint_bg", true);
  Text* hintText = AddLineText(Filling("unlockHintText", hint), 44, Color::white());
  hintText->SetText("点我解锁");
  // Hidden by default, so a freshly made card doesn't offer unlocking until its script turns the
  // hint on.
  hint->SetActive(false);

  script->lockImageBgButton = veilButton;
  script->lockAnimationScript = swing;
  script->isCanUnLockText = hint;
}

}  // namespace

// Makes one card without a parent. Sibling order matters: pictures and texts come first, then the
// transparent tap area, then the lock veil, because later siblings are drawn above earlier ones
// and get taps first. The yellow pictures are just the starting look; the script keeps references
// to them so that a card can take another colour.
GameObject* CreateLevelPanel() {
  BuildScope scope;
  GameObject* card = Centred(Tools::ObjectPoolTag::LevelPanel, nullptr, {}, kCardSize);
  auto* script = card->AddComponent<LevelPanelScript>();
  script->rootRectTransform = card->rectTransform();

  script->levelPanelBg =
      AddPassiveImage(Filling("levelPanelBg", card), "Images/MainLevelPage/level_yellow_bg", true);
  // Unit and level names wrap and shrink to stay inside the card ("Unit 1 Where did you go
  // on vacation?").
  script->unitText = AddFittedText(TopCentred("unitText", card, 38, {480, 84}), 40, 22);
  script->titleText = AddFittedText(TopCentred("titleText", card, 130, {480, 110}), 80, 36);

  GameObject* wordBg = TopCentred("wordNumBg", card, 280, {400, 96});
  script->wordNumBg = AddPassiveImage(wordBg, "Images/MainLevelPage/level_yellow_word_bg", true);
  script->wordNumText = AddLineText(Filling("wordNumText", wordBg), 44, Color::white());

  // Icon and number form a pair around the card's middle: the icon spans -120 to -20 and the
  // number's box -15 to 125, a gap of 5.
  script->diamondIcon = AddPassiveImage(TopCentred("diamondIcon", card, 420, {100, 100}, -70),
                                        "Images/MainLevelPage/diamond");
  script->diamondText =
      AddLineText(TopCentred("diamondText", card, 420, {140, 100}, 55), 70, Color::white());
  // Replaces the centring set by AddLineText, so the number starts next to the gem and a long one
  // overflows to the right, away from it.
  script->diamondText->SetAlignment(TextAnchor::MiddleLeft);

  script->progressSlider = BuildProgress(card, script);

  GameObject* tapArea = Filling("levelButton", card);
  tapArea->AddComponent<Image>()->SetColor(Color::clear());
  auto* tap = tapArea->AddComponent<Button>();
  // The tap area itself is invisible, so the button's press feedback is pointed at the card's
  // background.
  tap->targetGraphic = script->levelPanelBg;

  script->levelButton = tap;
  BuildLock(card, script);
  return card;
}

void RegisterLevelPanelPool() {
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  // With no pool the cards' tag stays unregistered; the warning is the sole sign of it here, as
  // the function returns nothing.
  if (!pool) {
    Tools::LogManager::LogWarning("No object pool for the level cards.");
    return;
  }
  Tools::PoolItem item;
  item.tag = Tools::ObjectPoolTag::LevelPanel;
  // The function itself is stored, not a finished card, so nothing is built at registration.
  item.itemTemplate = CreateLevelPanel;
  item.maxSize = 40;
  pool->AddPoolItem(std::move(item));
}

Controllers::ChoiceLevelController* CreateChoiceLevelController() {
  // An existing strip is returned as it is, cards and scroll position included, so building the
  // map again doesn't create a second one.
  if (Controllers::ChoiceLevelController::Instance) return Controllers::ChoiceLevelController::Instance;
  BuildScope scope;
  GameObject* root = GameObject::CreateUI("ChoiceLevelController");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kStripCanvasOrder;
  root->AddComponent<CanvasScaler>();
  auto* controller = root->AddComponent<Controllers::ChoiceLevelController>();

  // A band across the middle of the map, between the header and the counters; it stays
  // centred when a tablet's taller screen moves them apart.
  GameObject* strip = GameObject::CreateUI("levelPanelObject", root);
  RectTransform* s = strip->rectTransform();
  // Stretches with the screen's width but keeps a fixed height. At 760 high and 10 below the
  // middle, the band reaches from 370 above the centre to 390 below it, and a 700 high card has 30
  // to spare on both sides.
  s->SetAnchors({0, 0.5f}, {1, 0.5f});
  s->SetSizeDelta({0, 760});
  s->SetAnchoredPosition({0, -10});

  GameObject* scroll = Filling("scrollRect", strip);
  GameObject* viewport = Filling("rootRectTransform", scroll);
  viewport->AddComponent<Image>()->SetColor(Color::clear());  // drags anywhere on the band
  // Cuts off cards that are scrolled past the band's edges.
  viewport->AddComponent<RectMask2D>();

  GameObject* content = GameObject::CreateUI("levelPanelParent", viewport);
  RectTransform* c = content->rectTransform();
  // Anchored and pivoted at the viewport's left edge, so the row grows to the right as cards are
  // added and the first card stays at the start.
  c->SetAnchors({0, 0}, {0, 1});
  c->SetPivot({0, 0.5f});
  c->SetSizeDelta({0, 0});
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 70;
  row->padding = {120, 120, 0, 0};
  row->childAlignment = TextAnchor::MiddleLeft;
  // Without forced expansion the cards keep their size and the spacing of 70 instead of being
  // spread over spare room.
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  // The width set to 0 above is replaced by the row's preferred width, which the scroll range
  // depends on. Three cards of 540 give 120 + 3 * 540 + 2 * 70 + 120 = 2000.
  content->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;

  auto* scrollRect = scroll->AddComponent<ScrollRect>();
  scrollRect->content = c;
  scrollRect->viewport = viewport->rectTransform();
  scrollRect->horizontal = true;
  scrollRect->vertical = false;

  // Despite its name, rootRectTransform is the masked viewport, not the root object.
  controller->rootRectTransform = viewport->rectTransform();
  controller->levelPanelParent = c;
  controller->scrollRect = scrollRect;
  // The controller sits on the root and this is the child below it, so deactivating the strip
  // leaves the controller active.
  controller->levelPanelObject = strip;
  return controller;
}

}  // namespace ScenesScripts::MainChoiceLevelScene
