/*
 * Shows a multiple-choice question and takes one answer from the user. ShowDialog fills and resets
 * the answer panels and unlocks them; a panel's click goes through the handler set in Awake, which
 * locks all panels and reports the option number. ShowHeadImage then places the avatars and marks
 * the user's own choice, and ShowRightErrorIndex colours the result. A panel's position in
 * answerPanelScriptList is its option number throughout.
 */
#include "games/card/scene/choice_answer_dialog_controller.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/card/scene/word_quimble_color_utils.h"
#include "service/media/image_utils.h"

namespace ItemScripts::WordQuimble {

using ScenesScripts::WordQuimbleScene::Utils::WordQuimbleColorUtils;

namespace {

// The normal and selected looks differ by background only; both use the normal text colour.
constexpr engine::Color kNormalLook = engine::Color::FromBytes(255, 248, 225);
constexpr engine::Color kSelectedLook = engine::Color::FromBytes(255, 204, 102);

void Look(WordQuimbleAnswerPanelScript& panel, engine::Color background, engine::Color text) {
  if (panel.answerImage) panel.answerImage->SetColor(background);
  if (panel.answerText) panel.answerText->SetColor(text);
}

}  // namespace

void WordQuimbleAnswerPanelScript::Awake() {
  if (answerButton) answerButton->onClick.AddListener([this] {
    // Both index and clickAction are read at click time, so the dialog may set them after this
    // Awake has run.
    if (clickAction) clickAction(index);
  });
}

void WordQuimbleAnswerPanelScript::SetAnswerText(const std::string& text) {
  if (answerText) answerText->SetText(text);
  // Levels with fewer than four different words leave an answer empty: it is not shown.
  gameObject()->SetActive(!text.empty());
}

void WordQuimbleAnswerPanelScript::ShowNormal() { Look(*this, kNormalLook, WordQuimbleColorUtils::NormalAnswerTextColor); }
void WordQuimbleAnswerPanelScript::ShowSelected() {
  Look(*this, kSelectedLook, WordQuimbleColorUtils::NormalAnswerTextColor);
}
// The verdict looks change the text colour as well as the background, so ShowNormal has to set
// both again for the next question.
void WordQuimbleAnswerPanelScript::ShowRight() {
  Look(*this, WordQuimbleColorUtils::RightColor, WordQuimbleColorUtils::SelectedAnswerTextColor);
}
void WordQuimbleAnswerPanelScript::ShowError() {
  Look(*this, WordQuimbleColorUtils::ErrorColor, WordQuimbleColorUtils::SelectedAnswerTextColor);
}

void WordQuimbleAnswerPanelScript::SetHeadImageAllHide() {
  // Resetting the count makes the next AddAvatar start again at slot 0; hiding the pictures alone
  // would leave the slots used up.
  avatarCount = 0;
  for (auto& head : heads)
    if (head) head->gameObject()->SetActive(false);
}

void WordQuimbleAnswerPanelScript::SetButtonEnable(bool enabled) {
  if (answerButton) answerButton->SetInteractable(enabled);
}

// Fills the slots in call order and ignores avatars once they are full: with four slots, a fifth
// call changes nothing.
void WordQuimbleAnswerPanelScript::AddAvatar(const std::string& avatar) {
  if (avatarCount >= static_cast<int>(heads.size())) return;
  // The count moves on even when the slot is null, so later avatars go to the next slot instead of
  // getting stuck on this one.
  engine::Image* head = heads[avatarCount++].get();
  if (!head) return;
  head->gameObject()->SetActive(true);
  // The default picture replaces whatever the slot showed before, and it stays when the avatar is
  // not a web address.
  head->SetSprite(engine::Resources::LoadSprite("Images/PublicPage/default_avatar"));
  if (avatar.rfind("http", 0) == 0) Tools::ImageUtils::SetImageUrl(this, head, avatar);
}

}  // namespace ItemScripts::WordQuimble

namespace ScenesScripts::WordQuimbleScene::Controllers {

void ChoiceAnswerDialogController::Awake() {
  Instance = this;
  for (std::size_t i = 0; i < answerPanelScriptList.size(); ++i) {
    auto& panel = answerPanelScriptList[i];
    if (!panel) continue;
    panel->index = static_cast<int>(i);
    panel->clickAction = [this](int option) {
      if (!isCanClick) return;
      // Locked before the callback runs, so one question reports at most one click, and a callback
      // that shows the next question keeps its panels unlocked.
      SetIsCanClick(false);
      if (clickCallback) clickCallback(option);
    };
  }
  HideDialog();
}

void ChoiceAnswerDialogController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ChoiceAnswerDialogController::ShowDialog(const Tools::Quiz& quiz) {
  correctIndex = quiz.correctIndex;
  if (titleText)
    titleText->SetText(quiz.questionType == Tools::QuestionType::EnglishToChineseType ? EnglishToChineseTitle
                                                                                      : ChineseToEnglishTitle);
  if (questionText) questionText->SetText(quiz.questionText);
  for (std::size_t i = 0; i < answerPanelScriptList.size(); ++i) {
    auto& panel = answerPanelScriptList[i];
    if (!panel) continue;
    // Panels without an option get an empty text, which hides them: three options on four panels
    // hide panel 3.
    panel->SetAnswerText(i < quiz.options.size() ? quiz.options[i] : "");
    // The panels are reused, so the colours and avatars of the last question are cleared before
    // the dialog appears.
    panel->ShowNormal();
    panel->SetHeadImageAllHide();
  }
  SetIsCanClick(true);
  if (dialog) dialog->SetActive(true);
}

void ChoiceAnswerDialogController::HideDialog() {
  // Clears the flag without touching the buttons; ShowDialog sets both again through
  // SetIsCanClick.
  isCanClick = false;
  if (dialog) dialog->SetActive(false);
}

bool ChoiceAnswerDialogController::IsShowing() const { return dialog && dialog->activeInHierarchy(); }

// Sets the flag that the click handler checks and the buttons' interactable state together, so
// that the two agree.
void ChoiceAnswerDialogController::SetIsCanClick(bool canClick) {
  isCanClick = canClick;
  for (auto& panel : answerPanelScriptList)
    if (panel) panel->SetButtonEnable(canClick);
}

// Clears the avatars before adding, so each call needs the full list and repeated calls do not
// pile up duplicates. An option outside the panels, such as -1, is skipped.
void ChoiceAnswerDialogController::ShowHeadImage(const std::vector<std::pair<std::string, int>>& avatarsAndOptions,
                                                 int selfOption) {
  for (auto& panel : answerPanelScriptList)
    if (panel) panel->SetHeadImageAllHide();
  for (const auto& [avatar, option] : avatarsAndOptions)
    if (option >= 0 && option < static_cast<int>(answerPanelScriptList.size()) && answerPanelScriptList[option])
      answerPanelScriptList[option]->AddAvatar(avatar);
  if (selfOption >= 0 && selfOption < static_cast<int>(answerPanelScriptList.size()) && answerPanelScriptList[selfOption])
    answerPanelScriptList[selfOption]->ShowSelected();
}

// Locks the panels first, as the question may end without a click from the user. The right option
// is coloured last, so it ends up in the right look even if it is also listed as wrong.
void ChoiceAnswerDialogController::ShowRightErrorIndex(const std::vector<int>& wrongOptions, int correctOption) {
  SetIsCanClick(false);
  for (const int option : wrongOptions)
    if (option >= 0 && option < static_cast<int>(answerPanelScriptList.size()) && answerPanelScriptList[option])
      answerPanelScriptList[option]->ShowError();
  if (correctOption >= 0 && correctOption < static_cast<int>(answerPanelScriptList.size()) &&
      answerPanelScriptList[correctOption])
    answerPanelScriptList[correctOption]->ShowRight();
}

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
