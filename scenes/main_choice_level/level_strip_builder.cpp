#include "scenes/main_choice_level/level_strip_builder.h"

#include <string>
#include <utility>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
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

namespace ScenesScripts::MainChoiceLevelScene {
namespace {

using namespace engine;
using ItemScripts::MainChoiceLevel::LevelPanelScript;
using ItemScripts::MainChoiceLevel::LockAnimationScript;

constexpr Vec2 kCardSize{540, 700};

// A node centred horizontally, its top `top` units below the parent's top.
GameObject* Centred(const char* name, GameObject* parent, float top, Vec2 size, float x = 0) {
  GameObject* o = GameObject::CreateUI(name, parent);
  RectTransform* rt = o->rectTransform();
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({x, -top});
  return o;
}

GameObject* Filling(const char* name, GameObject* parent) {
  GameObject* o = GameObject::CreateUI(name, parent);
  o->rectTransform()->Stretch();
  return o;
}

Image* AddImage(GameObject* o, const std::string& path, bool sliced = false) {
  Image* image = o->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(path));
  if (sliced) image->SetType(Image::Type::Sliced);
  image->SetRaycastTarget(false);
  return image;
}

Text* AddText(GameObject* o, int size, Color color, bool bold) {
  Text* t = o->AddComponent<Text>();
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  if (bold) t->SetFontStyle(FontStyle::Bold);
  t->SetRaycastTarget(false);
  return t;
}

// Shows gems towards the target; it only displays, so it takes no taps.
Slider* BuildProgress(GameObject* card, LevelPanelScript* script) {
  GameObject* bar = Centred("progressSlider", card, 580, {430, 46});
  script->progressBg = AddImage(Filling("progressBg", bar), "Images/MainLevelPage/level_yellow_progress_bg", true);
  GameObject* fillArea = Filling("Fill Area", bar);
  fillArea->rectTransform()->SetOffsetMin({6, 6});
  fillArea->rectTransform()->SetOffsetMax({-6, -6});
  GameObject* fill = Filling("progressFill", fillArea);
  script->progressFill = AddImage(fill, "Images/MainLevelPage/level_yellow_progress_fill", true);
  GameObject* handleArea = Filling("Handle Slide Area", bar);
  handleArea->rectTransform()->SetOffsetMin({20, 0});
  handleArea->rectTransform()->SetOffsetMax({-20, 0});
  GameObject* handle = GameObject::CreateUI("progressHandle", handleArea);
  handle->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  handle->rectTransform()->SetSizeDelta({70, 70});
  script->progressHandle = AddImage(handle, "Images/MainLevelPage/level_yellow_progress_handle");

  auto* slider = bar->AddComponent<Slider>();
  slider->fillRect = fill->rectTransform();
  slider->handleRect = handle->rectTransform();
  slider->transition = Selectable::Transition::None;
  slider->SetInteractable(false);
  return slider;
}

// The gray veil over a locked card with its lock and the "open me" hint.
void BuildLock(GameObject* card, LevelPanelScript* script) {
  GameObject* veil = Filling("lockImageBgButton", card);
  Image* veilImage = veil->AddComponent<Image>();
  veilImage->SetSprite(Resources::LoadSprite("Images/MainLevelPage/level_lock_bg"));
  veilImage->SetType(Image::Type::Sliced);
  auto* veilButton = veil->AddComponent<Button>();
  veilButton->transition = Selectable::Transition::None;
  veil->AddComponent<CanvasGroup>();

  GameObject* lock = Centred("lockAnimationScript", veil, 190, {190, 230});
  AddImage(lock, "Images/MainLevelPage/lock");
  auto* swing = lock->AddComponent<LockAnimationScript>();

  GameObject* hint = Centred("isCanUnLockText", veil, 470, {330, 90});
  AddImage(hint, "Images/MainLevelPage/unlock_hint_bg", true);
  Text* hintText = AddText(Filling("unlockHintText", hint), 44, Color::white(), true);
  hintText->SetText("点我解锁");
  hint->SetActive(false);

  script->lockImageBgButton = veilButton;
  script->lockAnimationScript = swing;
  script->isCanUnLockText = hint;
}

}  // namespace

GameObject* CreateLevelPanel() {
  BuildScope scope;
  GameObject* card = GameObject::CreateUI(Tools::ObjectPoolTag::LevelPanel);
  card->rectTransform()->SetSizeDelta(kCardSize);
  auto* script = card->AddComponent<LevelPanelScript>();
  script->rootRectTransform = card->rectTransform();

  script->levelPanelBg = AddImage(Filling("levelPanelBg", card), "Images/MainLevelPage/level_yellow_bg", true);
  script->unitText = AddText(Centred("unitText", card, 50, {480, 60}), 40, Color::white(), true);
  script->titleText = AddText(Centred("titleText", card, 130, {480, 110}), 80, Color::white(), true);

  GameObject* wordBg = Centred("wordNumBg", card, 280, {400, 96});
  script->wordNumBg = AddImage(wordBg, "Images/MainLevelPage/level_yellow_word_bg", true);
  script->wordNumText = AddText(Filling("wordNumText", wordBg), 44, Color::white(), true);

  script->diamondIcon = AddImage(Centred("diamondIcon", card, 420, {100, 100}, -70), "Images/MainLevelPage/diamond");
  script->diamondText = AddText(Centred("diamondText", card, 420, {140, 100}, 55), 70, Color::white(), true);
  script->diamondText->SetAlignment(TextAnchor::MiddleLeft);

  script->progressSlider = BuildProgress(card, script);

  GameObject* tapArea = Filling("levelButton", card);
  tapArea->AddComponent<Image>()->SetColor(Color::clear());
  auto* tap = tapArea->AddComponent<Button>();
  tap->targetGraphic = script->levelPanelBg;

  script->levelButton = tap;
  BuildLock(card, script);
  return card;
}

void RegisterLevelPanelPool() {
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  if (!pool) {
    Tools::LogManager::LogWarning("No object pool for the level cards.");
    return;
  }
  Tools::PoolItem item;
  item.tag = Tools::ObjectPoolTag::LevelPanel;
  item.itemTemplate = CreateLevelPanel;
  item.maxSize = 40;
  pool->AddPoolItem(std::move(item));
}

Controllers::ChoiceLevelController* CreateChoiceLevelController() {
  if (Controllers::ChoiceLevelController::Instance) return Controllers::ChoiceLevelController::Instance;
  BuildScope scope;
  GameObject* root = GameObject::CreateUI("ChoiceLevelController");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kStripCanvasOrder;
  root->AddComponent<CanvasScaler>();
  auto* controller = root->AddComponent<Controllers::ChoiceLevelController>();

  // A band across the middle of the map, between the header and the counters.
  GameObject* strip = GameObject::CreateUI("levelPanelObject", root);
  RectTransform* s = strip->rectTransform();
  s->SetAnchors({0, 1}, {1, 1});
  s->SetPivot({0.5f, 1});
  s->SetSizeDelta({0, 760});
  s->SetAnchoredPosition({0, -215});

  GameObject* scroll = Filling("scrollRect", strip);
  GameObject* viewport = Filling("rootRectTransform", scroll);
  viewport->AddComponent<Image>()->SetColor(Color::clear());  // drags anywhere on the band
  viewport->AddComponent<RectMask2D>();

  GameObject* content = GameObject::CreateUI("levelPanelParent", viewport);
  RectTransform* c = content->rectTransform();
  c->SetAnchors({0, 0}, {0, 1});
  c->SetPivot({0, 0.5f});
  c->SetSizeDelta({0, 0});
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 70;
  row->padding = {120, 120, 0, 0};
  row->childAlignment = TextAnchor::MiddleLeft;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  content->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;

  auto* scrollRect = scroll->AddComponent<ScrollRect>();
  scrollRect->content = c;
  scrollRect->viewport = viewport->rectTransform();
  scrollRect->horizontal = true;
  scrollRect->vertical = false;

  controller->rootRectTransform = viewport->rectTransform();
  controller->levelPanelParent = c;
  controller->scrollRect = scrollRect;
  controller->levelPanelObject = strip;
  return controller;
}

}  // namespace ScenesScripts::MainChoiceLevelScene
