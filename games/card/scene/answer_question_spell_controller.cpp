/*
 * Runs one spelling question, from showing the meaning to judging the letters the user placed.
 * SetWordData resets the dialog for a new word, and the confirm button then calls
 * CheckAndShowNewUI, which swaps the option panel for the verdict panel and returns the result
 * that goes on to answerCallback. The judged_ flag links the two: a new word clears it, judging
 * sets it, and the confirm button does nothing while it is set. The avatar lists are filled
 * separately, so SetWordData has to run before them because it empties both.
 */
#include "games/card/scene/answer_question_spell_controller.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/card/scene/word_quimble_color_utils.h"
#include "service/media/image_utils.h"
#include "shell/scene/scene_data.h"
#include "words/spelling_row.h"

namespace ScenesScripts::WordQuimbleScene::Controllers {

using Utils::WordQuimbleColorUtils;

void AnswerQuestionSpellController::Awake() {
  Instance = this;
  if (confirmButton) confirmButton->onClick.AddListener([this] {
    if (judged_) return;
    const bool right = CheckAndShowNewUI();
    // The callback is looked up at click time, so it may be assigned after Awake. A direct call to
    // CheckAndShowNewUI does not reach it; that caller uses the return value.
    if (answerCallback) answerCallback(right);
  });
  HideDialog();
}

void AnswerQuestionSpellController::OnDestroy() {
  // Cleared only while it still points here, so a newer instance that has already registered is
  // not wiped out.
  if (Instance == this) Instance = nullptr;
}

void AnswerQuestionSpellController::SetWordData(const ScenesScripts::Public::WordDataPtr& wordData) {
  judged_ = false;
  if (dialog) dialog->SetActive(true);
  if (optionPanelObject) optionPanelObject->SetActive(true);
  if (rightWordPanelObject) rightWordPanelObject->SetActive(false);
  // Null word data gives an empty word and an empty meaning rather than a failure.
  const std::string word = wordData ? wordData->word : "";
  if (rightWordText) rightWordText->SetText("正确答案：" + word);
  if (meaningText) meaningText->SetText(wordData ? wordData->GetAllMeaning() : "");
  if (spellingRowView) spellingRowView->SetRow(Tools::SpellingRow::ForWord(word, ToolsProject::SceneData::IsSentence));
  // An empty list switches every slot off, which removes the avatars of the previous question.
  SetRightHeadIconList({});
  SetErrorHeadIconList({});
}

bool AnswerQuestionSpellController::CheckAndShowNewUI() {
  judged_ = true;
  // The tiles go with the option panel, so the verdict stands.
  if (spellingRowView && spellingRowView->deleteButton) spellingRowView->deleteButton->gameObject()->SetActive(false);
  if (optionPanelObject) optionPanelObject->SetActive(false);
  if (rightWordPanelObject) rightWordPanelObject->SetActive(true);
  // A missing row view counts as a wrong answer.
  const bool right = spellingRowView && spellingRowView->row().IsRight();
  if (rightOrNoTipsText) {
    rightOrNoTipsText->SetText(right ? RightTips : ErrorTips);
    rightOrNoTipsText->SetColor(right ? WordQuimbleColorUtils::RightColor : WordQuimbleColorUtils::ErrorColor);
  }
  return right;
}

void AnswerQuestionSpellController::SetHeads(std::vector<engine::Ref<engine::Image>>& slots,
                                             const std::vector<std::string>& avatars) {
  // Slots pair with avatars by position: with four slots and two avatars, slots 0 and 1 show and 2
  // and 3 are hidden. Avatars beyond the last slot are dropped, and a null slot still uses up its
  // position.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    engine::Image* slot = slots[i].get();
    if (!slot) continue;
    const bool used = i < avatars.size();
    slot->gameObject()->SetActive(used);
    if (!used) continue;
    slot->SetSprite(engine::Resources::LoadSprite("Images/PublicPage/default_avatar"));
    // A starts-with test: rfind from position 0 can match only at the front. Any other string, the
    // empty one included, keeps the default picture set just before.
    if (avatars[i].rfind("http", 0) == 0) Tools::ImageUtils::SetImageUrl(this, slot, avatars[i]);
  }
}

void AnswerQuestionSpellController::SetRightHeadIconList(const std::vector<std::string>& avatars) {
  SetHeads(rightPersonImageList, avatars);
}

void AnswerQuestionSpellController::SetErrorHeadIconList(const std::vector<std::string>& avatars) {
  SetHeads(errorPersonImageList, avatars);
}

void AnswerQuestionSpellController::HideDialog() {
  if (dialog) dialog->SetActive(false);
}

bool AnswerQuestionSpellController::IsShowing() const { return dialog && dialog->activeInHierarchy(); }

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
