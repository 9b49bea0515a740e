/*
 * Runs one question through its two states: answering, with letter lines and confirm button, and
 * judged, with verdict and next button. SetWordData resets the panel and loads a word's row into
 * the row view; the confirm button then judges that row and reports through answerCallback. The
 * panel never picks the following word itself: nextCallback does, set from outside.
 */
#include "quiz/word_spell/word_spell_panel_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "quiz/word_spell/word_spell_color_utils.h"
#include "quiz/word_spell/word_spell_letter_panel_script.h"
#include "shell/audio/audio_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/scene_data.h"
#include "words/spelling_row.h"

namespace ScenesScripts::WordSpellScene::Controllers {

using ScenesScripts::Public::AudioManager;
using Utils::WordSpellColorUtils;

void WordSpellPanelController::Awake() {
  Instance = this;
  if (confirmButton) confirmButton->onClick.AddListener([this] { CheckAndShowNewUI(); });
  if (nextButton) {
    nextButton->onClick.AddListener([this] {
      // Runs a local copy, so the function stays alive even if the call replaces nextCallback; an
      // empty one is skipped.
      if (std::function<void()> next = nextCallback) next();
    });
  }
  if (spellingRowView) spellingRowView->onChanged = [this] { LinkBlanksToButtons(); };
}

void WordSpellPanelController::InitView() {
  for (const auto& line : {choiceLetterLinePanelScript1, choiceLetterLinePanelScript2, choiceLetterLinePanelScript3})
    if (line) line->InitView();
  if (optionPanelObject) optionPanelObject->SetActive(true);
  if (confirmButton) confirmButton->gameObject()->SetActive(true);
  if (nextButton) nextButton->gameObject()->SetActive(false);
  if (answerPanelObject) answerPanelObject->SetActive(false);
}

void WordSpellPanelController::SetWordData(const Data::WordSpellAnswerWordDataPtr& word) {
  wordData = word;
  InitView();
  // A null word still resets the panel, but the texts and the row keep their earlier content.
  if (!word) return;
  if (rightWordText) rightWordText->SetText(RightWordPrefix + word->word);
  if (meaningText) meaningText->SetText(word->GetAllMeaning());
  if (!spellingRowView) return;
  spellingRowView->SetRow(Tools::SpellingRow::ForWord(word->word, ToolsProject::SceneData::IsSentence));
  // Read after SetRow, because the list must hold the blanks of the new row.
  wordLetterDataList = spellingRowView->row().blanks();
}

void WordSpellPanelController::ShowNewUI() {
  if (answerPanelObject) answerPanelObject->SetActive(true);
  if (optionPanelObject) optionPanelObject->SetActive(false);
  if (confirmButton) confirmButton->gameObject()->SetActive(false);
  if (nextButton) nextButton->gameObject()->SetActive(true);
}

void WordSpellPanelController::CheckAndShowNewUI() {
  AudioManager::PlayButtonClickSound();
  if (deleteButton) deleteButton->gameObject()->SetActive(false);
  // One filled blank is enough to be judged; an entirely empty row gets the toast and the question
  // stays open.
  if (!spellingRowView || !spellingRowView->row().IsAnyFilled()) {
    ScenesScripts::Public::ToastManager::Toast(EmptyAnswerToast, ScenesScripts::Public::ToastManager::Place::TopBar);
    return;
  }
  ShowNewUI();
  const bool right = spellingRowView->row().IsRight();
  if (rightOrNoTipsText) {
    rightOrNoTipsText->SetText(right ? RightTips : ErrorTips);
    rightOrNoTipsText->SetColor(right ? WordSpellColorUtils::RightColor : WordSpellColorUtils::ErrorColor);
  }
  // Called last, with the verdict already on show, and again through a copy of the callback.
  if (auto answered = answerCallback) answered(right, wordData);
}

void WordSpellPanelController::LinkBlanksToButtons() {
  if (!spellingRowView) return;
  const Tools::SpellingRow& row = spellingRowView->row();
  for (std::size_t i = 0; i < row.blanks().size(); ++i) {
    auto* tile = spellingRowView->TileAt(row.TileOfBlank(static_cast<int>(i)));
    // A null tile, or one of another type, casts to null and so clears the blank's old link.
    row.blanks()[i]->wordSpellLetterPanelScript = dynamic_cast<ItemScripts::WordSpell::WordSpellLetterPanelScript*>(tile);
  }
}

}  // namespace ScenesScripts::WordSpellScene::Controllers
