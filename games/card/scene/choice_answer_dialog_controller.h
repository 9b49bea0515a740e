#pragma once
// The choice question: the word (or meaning) and four answers. Once the user has
// answered, every seat's avatar shows on the answer it chose; then wrong answers turn
// red and the right one green.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/quiz_generator.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ItemScripts::WordQuimble {

class WordQuimbleAnswerPanelScript : public engine::Component {
 public:
  engine::Ref<engine::Text> answerText;
  engine::Ref<engine::Image> answerImage;
  engine::Ref<engine::Button> answerButton;
  std::function<void(int)> clickAction;
  int index = 0;
  std::vector<engine::Ref<engine::Image>> heads;  // four avatar slots

  void SetAnswerText(const std::string& text);
  void ShowNormal();
  void ShowSelected();
  void ShowRight();
  void ShowError();
  void SetHeadImageAllHide();
  void SetButtonEnable(bool enabled);
  void AddAvatar(const std::string& avatar);
  int avatarCount = 0;

  void Awake() override;
};

}  // namespace ItemScripts::WordQuimble

namespace ScenesScripts::WordQuimbleScene::Controllers {

class ChoiceAnswerDialogController : public engine::Component {
 public:
  static inline ChoiceAnswerDialogController* Instance = nullptr;
  static constexpr const char* EnglishToChineseTitle = "请选择以下单词的汉语意思(选错摸两张牌)";
  static constexpr const char* ChineseToEnglishTitle = "请选择以下汉语的英语单词(选错摸两张牌)";

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> questionText;
  int correctIndex = 0;
  std::vector<engine::Ref<ItemScripts::WordQuimble::WordQuimbleAnswerPanelScript>> answerPanelScriptList;
  bool isCanClick = false;
  std::function<void(int)> clickCallback;

  void ShowDialog(const Tools::Quiz& quiz);
  void HideDialog();
  bool IsShowing() const;
  void SetIsCanClick(bool canClick);
  // Each (seat avatar, option) in answer order; `selfOption` in the selected look.
  void ShowHeadImage(const std::vector<std::pair<std::string, int>>& avatarsAndOptions, int selfOption);
  void ShowRightErrorIndex(const std::vector<int>& wrongOptions, int correctOption);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
