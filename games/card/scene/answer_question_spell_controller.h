#pragma once
// The spelling question: the meaning, the word's blanks filled from tiles, delete and
// confirm; after confirming (or the countdown running out) the verdict, the right
// spelling and the avatars of the seats that spelled it right and wrong.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/spelling/spelling_row_view.h"
#include "words/word_data.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::WordQuimbleScene::Controllers {

class AnswerQuestionSpellController : public engine::Component {
 public:
  static inline AnswerQuestionSpellController* Instance = nullptr;
  static constexpr const char* TitleText = "请拼出这个单词(拼错摸两张牌)";
  static constexpr const char* RightTips = "您回答正确！";
  static constexpr const char* ErrorTips = "您回答错误！";

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Text> meaningText;
  engine::Ref<ScenesScripts::Public::SpellingRowView> spellingRowView;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::GameObject> optionPanelObject;
  engine::Ref<engine::GameObject> rightWordPanelObject;
  engine::Ref<engine::Text> rightWordText;
  engine::Ref<engine::Text> rightOrNoTipsText;
  std::vector<engine::Ref<engine::Image>> rightPersonImageList;
  std::vector<engine::Ref<engine::Image>> errorPersonImageList;
  std::function<void(bool)> answerCallback;

  void SetWordData(const ScenesScripts::Public::WordDataPtr& wordData);
  // Judges the row as it stands and shows the verdict; true when it is right.
  bool CheckAndShowNewUI();
  void SetRightHeadIconList(const std::vector<std::string>& avatars);
  void SetErrorHeadIconList(const std::vector<std::string>& avatars);
  void HideDialog();
  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetHeads(std::vector<engine::Ref<engine::Image>>& slots, const std::vector<std::string>& avatars);
  bool judged_ = false;
};

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
