#pragma once
// One level card of the strip: name, unit, word count, gems and a progress bar towards
// the level's gem target, in the card's colour; a locked card is gray under a lock
// overlay that takes the taps, and its lock swings once the card can be opened.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "service/messages/level_records.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace ItemScripts::MainChoiceLevel {

class LockAnimationScript;

using ScenesScripts::PublicServer::LevelModelPtr;

class LevelPanelScript : public engine::Component {
 public:
  engine::Ref<engine::Text> unitText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> wordNumText;
  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<engine::Button> levelButton;
  LevelModelPtr levelModel;
  engine::Ref<engine::Button> lockImageBgButton;
  std::function<void(LevelModelPtr)> clickCallback;
  engine::Ref<engine::Image> levelPanelBg;
  engine::Ref<engine::Image> wordNumBg;
  engine::Ref<engine::Image> progressBg;
  engine::Ref<engine::Image> progressFill;
  engine::Ref<engine::Image> progressHandle;
  engine::Ref<engine::Image> diamondIcon;
  engine::Ref<engine::GameObject> isCanUnLockText;
  bool isLock = false;
  int levelIndex = 0;
  std::vector<LevelModelPtr> levels;
  engine::Ref<engine::RectTransform> rootRectTransform;
  engine::Ref<LockAnimationScript> lockAnimationScript;

  void SetLevel(LevelModelPtr level, int index, std::vector<LevelModelPtr> allLevels);
  void SetLock(bool locked);
  void SetLockSwing();
  bool IsCanUnLockLevel() const;
  void SetLevelPanel(int index);
  static engine::Color GetTextColor(const std::string& colorName);
  static engine::Color GetUnitTextColor(const std::string& colorName);
  void SetSprite(engine::Image* image, const std::string& path);
  void UnlockLevel(std::function<void()> onComplete);
  engine::Routine FadeOutLockButton(std::function<void()> onComplete);
  engine::RectTransform* GetRootRectTransform() const;

  // "yellow", "blue", "green" or "purple" by the card's index.
  static std::string ColorNameForIndex(int index);

  void Awake() override;
  void OnDisable() override;

 private:
  const LevelModelPtr& PreviousLevel() const;
  void FinishUnlock();
  void OnLevelClick();
  void OnLockClick();
  void ShowLockedLook();

  // Set while the lock fades out after the service has opened the level.
  bool fading_ = false;
  std::function<void()> unlockDone_;
};

}  // namespace ItemScripts::MainChoiceLevel
