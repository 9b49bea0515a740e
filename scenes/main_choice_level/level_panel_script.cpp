/*
 * Draws one level card and runs its unlocking. SetLevel stores the record, its index and the whole
 * list, then picks the coloured or the gray look; the list is needed because a lock depends on the
 * level before it. A tap on an open card goes to clickCallback, a tap on the lock to OnLockClick,
 * which checks the previous level, calls the service and starts the fade. FinishUnlock ends the
 * fade, either from the routine or from OnDisable, and only then is the record marked open.
 */
#include "scenes/main_choice_level/level_panel_script.h"

#include <algorithm>
#include <utility>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/main_choice_level/choice_level_color_utils.h"
#include "scenes/main_choice_level/lock_animation_script.h"
#include "service/calls/unlock_service.h"
#include "shell/audio/audio_manager.h"
#include "shell/log/log_manager.h"
#include "shell/overlay/toast_manager.h"

namespace ItemScripts::MainChoiceLevel {
namespace {

using ScenesScripts::MainChoiceLevelScene::Utils::ChoiceLevelColorUtils;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::ToastManager;

// Completed with a colour name and a part name: "blue" and "_bg" give
// "Images/MainLevelPage/level_blue_bg".
constexpr const char* kPicturePrefix = "Images/MainLevelPage/level_";
constexpr float kLockFadeSeconds = 1;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetColor(const engine::Ref<engine::Text>& text, const engine::Color& color) {
  if (text) text->SetColor(color);
}

void ShowObject(engine::GameObject* obj, bool visible) {
  if (obj) obj->SetActive(visible);
}

// Gems earned as a fraction of the target; a level without a target counts as reached.
float Progress(const ScenesScripts::PublicServer::LevelModel& level) {
  // Also keeps the division below away from a zero target.
  if (level.targetGems <= 0) return 1;
  // 30 gems of 120 give 0.25; 150 of 120 would be 1.25 and is held at 1, the full bar.
  return std::clamp(static_cast<float>(level.gainGems) / static_cast<float>(level.targetGems), 0.f, 1.f);
}

}  // namespace

void LevelPanelScript::Awake() {
  // The listeners hold a checked reference rather than a bare this, so a tap handled after the
  // card is gone does nothing.
  const engine::Ref<LevelPanelScript> self(this);
  if (levelButton) levelButton->onClick.AddListener([self] {
    if (self) self->OnLevelClick();
  });
  if (lockImageBgButton) lockImageBgButton->onClick.AddListener([self] {
    if (self) self->OnLockClick();
  });
}

std::string LevelPanelScript::ColorNameForIndex(int index) {
  static const char* const kNames[] = {"yellow", "blue", "green", "purple"};
  // The % of a negative number is negative in C++, so 4 is added and the remainder taken again: 5
  // gives 1, "blue", and -1 gives 3, "purple", never an index outside the table.
  return kNames[((index % 4) + 4) % 4];
}

// Binds the card to a level and can be called again on the same card, for a redraw or for another
// level. The index and list are stored before the lock is handled, as IsCanUnLockLevel reads both.
// A null level leaves the card's look unchanged.
void LevelPanelScript::SetLevel(LevelModelPtr level, int index, std::vector<LevelModelPtr> allLevels) {
  levelModel = std::move(level);
  levelIndex = index;
  levels = std::move(allLevels);
  if (!levelModel) return;
  SetText(titleText, levelModel->levelName);
  SetText(wordNumText, "单词量：" + std::to_string(levelModel->wordCount));
  SetText(diamondText, std::to_string(levelModel->gainGems));
  if (progressSlider) progressSlider->SetValueWithoutNotify(Progress(*levelModel));
  SetText(unitText, levelModel->unit);

  // The first level is always open, whatever the service says.
  if (index == 0) levelModel->status = 1;
  // Sets isLock, which the branch below and SetLockSwing both depend on, so it has to come first.
  SetLock(levelModel->IsLock());
  if (!isLock) {
    SetLevelPanel(index);
    return;
  }
  ShowLockedLook();
  SetLockSwing();
}

// Replaces the pictures and text colours that SetLevelPanel would set and hides the bar's handle;
// SetLevelPanel shows the handle again when the level opens.
void LevelPanelScript::ShowLockedLook() {
  SetSprite(levelPanelBg.get(), "Images/MainLevelPage/level_gray_bg");
  SetSprite(wordNumBg.get(), "Images/MainLevelPage/level_gray_word_bg");
  SetSprite(diamondIcon.get(), "Images/MainLevelPage/level_gray_diamond_image");
  SetSprite(progressBg.get(), "Images/MainLevelPage/level_gray_progress_bg");
  SetColor(titleText, ChoiceLevelColorUtils::GrayColor);
  SetColor(diamondText, ChoiceLevelColorUtils::GrayColor);
  if (progressHandle) ShowObject(progressHandle->gameObject(), false);
  SetColor(unitText, ChoiceLevelColorUtils::GrayUnitColor);
}

void LevelPanelScript::SetLock(bool locked) {
  isLock = locked;
  // The overlay covers the card and takes its taps, so showing it sends them to OnLockClick and
  // hiding it lets them reach OnLevelClick.
  if (lockImageBgButton) ShowObject(lockImageBgButton->gameObject(), locked);
}

void LevelPanelScript::SetLockSwing() {
  const bool openable = IsCanUnLockLevel();
  // A reused card may still swing from the level it showed before.
  if (lockAnimationScript) {
    if (openable) {
      lockAnimationScript->StartSwinging();
    } else {
      lockAnimationScript->StopSwinging();
    }
  }
  ShowObject(isCanUnLockText.get(), openable);
}

const LevelModelPtr& LevelPanelScript::PreviousLevel() const {
  // The method returns a reference, so "no previous level" needs a null pointer that outlives the
  // call.
  static const LevelModelPtr kNone;
  const int previous = levelIndex - 1;
  if (previous < 0 || previous >= static_cast<int>(levels.size())) return kNone;
  return levels[previous];
}

// A lock can be opened when the previous level is open and has reached its gem target: 80 of 80 is
// enough, 79 is not. The card at index 1 skips the lock check, because the first level counts as
// open whatever its status says.
bool LevelPanelScript::IsCanUnLockLevel() const {
  if (!isLock) return false;
  const LevelModelPtr& previous = PreviousLevel();
  if (!previous) return false;
  if (previous->IsLock() && levelIndex != 1) return false;
  return previous->gainGems >= previous->targetGems;
}

engine::Color LevelPanelScript::GetTextColor(const std::string& colorName) {
  if (colorName == "blue") return ChoiceLevelColorUtils::BlueColor;
  if (colorName == "green") return ChoiceLevelColorUtils::GreenColor;
  if (colorName == "purple") return ChoiceLevelColorUtils::PurpleColor;
  // "yellow" and any unknown name end here.
  return ChoiceLevelColorUtils::YellowColor;
}

engine::Color LevelPanelScript::GetUnitTextColor(const std::string& colorName) {
  if (colorName == "blue") return ChoiceLevelColorUtils::BlueUnitColor;
  if (colorName == "green") return ChoiceLevelColorUtils::GreenUnitColor;
  if (colorName == "purple") return ChoiceLevelColorUtils::PurpleUnitColor;
  return ChoiceLevelColorUtils::YellowUnitColor;
}

// Gives an open card its colour by index. It sets again what ShowLockedLook changed, so a card
// that was gray comes back complete.
void LevelPanelScript::SetLevelPanel(int index) {
  if (progressHandle) ShowObject(progressHandle->gameObject(), true);
  SetSprite(diamondIcon.get(), "Images/MainLevelPage/diamond");
  const std::string name = ColorNameForIndex(index);
  SetColor(titleText, GetTextColor(name));
  SetColor(diamondText, GetTextColor(name));
  SetColor(unitText, GetUnitTextColor(name));
  const std::string prefix = kPicturePrefix + name;
  SetSprite(levelPanelBg.get(), prefix + "_bg");
  SetSprite(wordNumBg.get(), prefix + "_word_bg");
  SetSprite(progressBg.get(), prefix + "_progress_bg");
  SetSprite(progressFill.get(), prefix + "_progress_fill");
  SetSprite(progressHandle.get(), prefix + "_progress_handle");
}

void LevelPanelScript::SetSprite(engine::Image* image, const std::string& path) {
  if (!image) return;
  const engine::Sprite sprite = engine::Resources::LoadSprite(path);
  // On a failed load the image keeps its present picture and the path goes to the log.
  if (!sprite || sprite.missing()) {
    Tools::LogManager::LogWarning("Failed to load sprite: " + path);
    return;
  }
  image->SetSprite(sprite);
}

engine::RectTransform* LevelPanelScript::GetRootRectTransform() const { return rootRectTransform.get(); }

void LevelPanelScript::OnLevelClick() {
  if (isLock || !levelModel) return;
  if (clickCallback) clickCallback(levelModel);
}

// Applies the same conditions as IsCanUnLockLevel, but one at a time, so that the user is told
// which one fails: an earlier level still locked, or too few gems on the previous one.
void LevelPanelScript::OnLockClick() {
  if (!isLock || !levelModel) return;
  const LevelModelPtr previous = PreviousLevel();
  if (!previous) return;
  if (levelIndex != 1 && previous->IsLock()) {
    AudioManager::PlayButtonClickDisabled();
    ToastManager::Toast("请先解锁前置关卡！");
    return;
  }
  if (previous->gainGems < previous->targetGems) {
    AudioManager::PlayButtonClickDisabled();
    ToastManager::Toast("前一关卡达到" + std::to_string(previous->targetGems) + "宝石解锁该关卡！");
    return;
  }
  if (lockAnimationScript) lockAnimationScript->StopSwinging();
  const engine::Ref<LevelPanelScript> self(this);
  ScenesScripts::PublicServer::UnLockService::UnLockLevel(this, levelModel->levelId, [self](auto) {
    if (!self) return;
    // The record's status becomes 1 only when the fade has ended, through the callback handed on
    // here.
    self->UnlockLevel([self] {
      if (self && self->levelModel) self->levelModel->status = 1;
    });
  });
}

void LevelPanelScript::UnlockLevel(std::function<void()> onComplete) {
  if (!isLock) {
    Tools::LogManager::Log("Level is already unlocked.");
    return;
  }
  StartCoroutine(FadeOutLockButton(std::move(onComplete)));
}

// Fades the overlay through a CanvasGroup, which covers the lock and hint inside it as well. Alpha
// falls evenly over kLockFadeSeconds: after 0.25 s it is 0.75.
engine::Routine LevelPanelScript::FadeOutLockButton(std::function<void()> onComplete) {
  if (!lockImageBgButton) co_return;
  engine::GameObject* overlay = lockImageBgButton->gameObject();
  engine::CanvasGroup* group = overlay->GetComponent<engine::CanvasGroup>();
  if (!group) group = overlay->AddComponent<engine::CanvasGroup>();
  const engine::Ref<engine::CanvasGroup> fade(group);
  // Set before the first wait, so that OnDisable can complete the unlock if the routine is cut
  // short.
  fading_ = true;
  unlockDone_ = std::move(onComplete);
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
    // The last frame usually overshoots; min holds 1.02 s at 1, so alpha ends at 0 and not below.
    if (fade) fade->SetAlpha(1 - std::min(elapsed / kLockFadeSeconds, 1.f));
    if (elapsed >= kLockFadeSeconds) break;
  }
  FinishUnlock();
}

void LevelPanelScript::FinishUnlock() {
  // Makes a second call harmless: whichever of the routine and OnDisable comes first does the
  // work.
  if (!fading_) return;
  fading_ = false;
  SetLock(false);
  if (lockImageBgButton) {
    // The overlay is hidden by now; its alpha goes back to 1 so that it is fully visible if this
    // card later shows a locked level.
    if (auto* group = lockImageBgButton->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
  }
  SetLevelPanel(levelIndex);
  Tools::LogManager::Log("Level unlocked successfully!");
  // The callback is moved out and the member cleared before the call, so the card no longer holds
  // it and a new unlock started from inside it would not be overwritten.
  const std::function<void()> done = std::move(unlockDone_);
  unlockDone_ = nullptr;
  if (done) done();
}

void LevelPanelScript::OnDisable() {
  // Leaving the map ends the fade's routine, but the service has opened the level:
  // finish at once rather than keep a half-faded lock on an open level.
  FinishUnlock();
}

}  // namespace ItemScripts::MainChoiceLevel
