/*
 * Runs one question at a time. SetWordData picks the options, resets the buttons and opens the
 * panel for a tap; a button's onClickCallback leads to OnAnswer, which marks the result, shows
 * Next and calls answerCallback. A tap on Next calls nextCallback, where the owner can ask for
 * another question. isCanClick links the steps: SetWordData sets it and the first accepted tap
 * clears it.
 */
#include "quiz/choice_answer/choice_answer_panel_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "quiz/choice_answer/choice_answer_item_script.h"
#include "shell/audio/audio_manager.h"
#include "words/list_utils.h"

namespace ScenesScripts::ChoiceAnswerScene::Controllers {
namespace {

using ItemScripts::ChoiceAnswer::ChoiceAnswerItemScript;
using Tools::ListUtils;

// The list ordered by a fresh random key per entry.
ChoiceAnswerPanelController::WordList RandomOrder(const ChoiceAnswerPanelController::WordList& words) {
  // Keys are drawn once per entry and then sorted, so the comparison stays consistent during the
  // sort. Keys 7, 2, 5 for a, b, c give b, c, a.
  std::vector<std::pair<std::uint32_t, ChoiceAnswerPanelController::WordPtr>> keyed;
  keyed.reserve(words.size());
  for (const auto& word : words) keyed.emplace_back(ListUtils::SortKey(), word);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ChoiceAnswerPanelController::WordList ordered;
  ordered.reserve(keyed.size());
  for (auto& [key, word] : keyed) ordered.push_back(std::move(word));
  return ordered;
}

}  // namespace

void ChoiceAnswerPanelController::Awake() {
  Instance = this;
  if (choiceAnswerPanel)
    choiceAnswerItemScriptList = choiceAnswerPanel->GetComponentsInChildren<ChoiceAnswerItemScript>(true);
  // Each button is bound to its position in the list, the same index that rightIndex and
  // randomWordChoiceList use. choiceAnswerPanel must be assigned before Awake, or there are no
  // buttons to bind.
  for (int i = 0; i < static_cast<int>(choiceAnswerItemScriptList.size()); ++i)
    choiceAnswerItemScriptList[i]->onClickCallback = [this, i] { OnAnswer(i); };
  if (nextButton) {
    nextButton->gameObject()->SetActive(false);
    nextButton->onClick.AddListener([this] {
      ScenesScripts::Public::AudioManager::PlayButtonClickSound();
      // SetWordData does not touch this button, so it is hidden here, before the callback can
      // bring up the next question.
      nextButton->gameObject()->SetActive(false);
      if (nextCallback) nextCallback();
    });
  }
}

void ChoiceAnswerPanelController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The word must not be null; SetWordData checks that first. Candidates with the asked word's text
// are left out, so a second entry with that text cannot appear as a wrong option.
std::pair<ChoiceAnswerPanelController::WordList, int> ChoiceAnswerPanelController::GetRandomWordChoices(
    const WordPtr& word, const WordList& allWords) {
  WordList others;
  for (const auto& candidate : allWords)
    if (candidate && candidate->word != word->word) others.push_back(candidate);
  WordList choices{word};
  const WordList shuffled = RandomOrder(others);
  // With five other words three are taken and four choices result; with two others the loop stops
  // at i = 2 and three choices result.
  for (int i = 0; i < 3 && i < static_cast<int>(shuffled.size()); ++i) choices.push_back(shuffled[i]);
  choices = RandomOrder(choices);
  // The asked word went into the list first and reordering drops nothing, so the search finds it.
  // If it lands third, right is 2.
  const int right = static_cast<int>(std::find(choices.begin(), choices.end(), word) - choices.begin());
  return {choices, right};
}

void ChoiceAnswerPanelController::SetWordData(bool isEnglishToChinese, const WordPtr& word, const WordList& allWords) {
  if (!word) return;
  targetWordData = word;
  if (questionText) questionText->SetText(isEnglishToChinese ? word->word : word->part_of_speech + word->meaning);
  isCanClick = true;

  auto [choices, right] = GetRandomWordChoices(word, allWords);
  randomWordChoiceList = std::move(choices);
  rightIndex = right;

  for (ChoiceAnswerItemScript* item : choiceAnswerItemScriptList) {
    item->SetNormalBg();
    item->HideSpeaker();
    // Clearing the word matters for buttons that get no option this time: OnAnswer would otherwise
    // still see the previous question's word.
    item->SetText(nullptr, "");
  }
  for (int i = 0; i < static_cast<int>(choiceAnswerItemScriptList.size()); ++i) {
    ChoiceAnswerItemScript* item = choiceAnswerItemScriptList[i];
    const bool hasOption = i < static_cast<int>(randomWordChoiceList.size());
    // A level with fewer than four distinct words leaves buttons without an option;
    // they are hidden rather than shown empty.
    item->gameObject()->SetActive(hasOption);
    if (!hasOption) continue;
    const WordPtr& option = randomWordChoiceList[i];
    item->SetText(option, isEnglishToChinese ? option->part_of_speech + option->meaning : option->word);
  }
}

void ChoiceAnswerPanelController::OnAnswer(int index) {
  if (!isCanClick || !targetWordData) return;
  if (index < 0 || index >= static_cast<int>(choiceAnswerItemScriptList.size())) return;
  ChoiceAnswerItemScript* tapped = choiceAnswerItemScriptList[index];
  if (!tapped->publicWordData) return;
  // Closed before the callback runs, so a second tap cannot report the same question twice.
  isCanClick = false;
  if (nextButton) nextButton->gameObject()->SetActive(true);
  // With fewer buttons than choices the right option may have no button: index 3 with three
  // buttons gives null, and the marks below are skipped.
  ChoiceAnswerItemScript* rightItem = rightIndex < static_cast<int>(choiceAnswerItemScriptList.size())
                                          ? choiceAnswerItemScriptList[rightIndex]
                                          : nullptr;
  if (rightItem) rightItem->ShowSpeaker();
  // Compares the texts, not the positions, so the result does not depend on rightIndex.
  const bool right = tapped->GetWord() == targetWordData->word;
  if (right) {
    tapped->SetRightBg();
  } else {
    tapped->SetErrorBg();
    if (rightItem) rightItem->SetRightBg();
  }
  if (answerCallback) answerCallback(right, targetWordData);
}

}  // namespace ScenesScripts::ChoiceAnswerScene::Controllers
