#pragma once
// The colour choice after a colour-change card: the user's dialog with four big colour
// buttons, each with its shape and name, and the note shown while a computer seat
// chooses.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/card_type.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ScenesScripts::WordQuimbleScene::Controllers {

class ChangeColorDialogController : public engine::Component {
 public:
  static inline ChangeColorDialogController* Instance = nullptr;
  static constexpr const char* TitleText = "请你选择颜色";

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Text> titleText;
  // In the order red, blue, green, yellow.
  engine::Ref<engine::Button> redButton, blueButton, greenButton, yellowButton;
  std::function<void(ScenesScripts::Public::CardColorType)> changeColorAction;
  bool isCanHumanClick = false;

  void ShowChangeColorDialog();
  // The first accepted click locks the dialog.
  void SelectChangeColor(ScenesScripts::Public::CardColorType cardColorType);
  void SetHideDialog();
  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override;
};

class ChangeColorOtherAIDialogController : public engine::Component {
 public:
  static inline ChangeColorOtherAIDialogController* Instance = nullptr;

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Text> text;

  // "等待{0}号玩家选择颜色" with the seat number.
  void ShowDialog(int playerIndex);
  void HideDialog();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
