/*
 * Runs the quiz from entry to win. Start leads through the instructions to loading, which fills
 * the queue and shows its front word. The panel then drives the loop through two callbacks:
 * OnAnswered updates queue and progress, OnNext asks the next word or ends the game.
 */
#include "quiz/choice_answer/choice_answer_game_manager.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "quiz/choice_answer/choice_answer_load_data_manager.h"
#include "quiz/choice_answer/choice_answer_panel_controller.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/scene/scene_data.h"
#include "words/list_utils.h"

namespace ScenesScripts::ChoiceAnswerScene::Manager {

using Controllers::ChoiceAnswerPanelController;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::GameFlowUtils;
using ScenesScripts::Public::PublicWordDataPtr;
using ToolAnalytics::AnalyticsUtils;
using Tools::ListUtils;
using Queue = Tools::AnswerQueue<ScenesScripts::Public::PublicWordData>;

void ChoiceAnswerGameManager::Start() {
  direction_ = Utils::ChoiceAnswerDirection::Current();
  AnalyticsUtils::Event(direction_.enterEvent);
  AnalyticsUtils::PageBegin(direction_.page);
  ToolsProject::SceneData::FromScene = "ChoiceAnswerScene";
  if (!GameFlowUtils::BeginGame()) return;
  if (titleText) titleText->SetText(direction_.title);
  if (backButton) {
    backButton->onClick.AddListener([] {
      AudioManager::PlayButtonClickSound();
      GameFlowUtils::ConfirmReturnToGameMenu(true);
    });
  }
  GameFlowUtils::ShowInstructionsOnFirstVisit(direction_.instrumentKey, direction_.instrumentText,
                                              [this] { LoadDataAndStartGame(); });
}

void ChoiceAnswerGameManager::OnDestroy() {
  AnalyticsUtils::PageEnd(direction_.page);
  // Leaves the pointer alone if a newer manager has already claimed it in Awake.
  if (Instance == this) Instance = nullptr;
}

void ChoiceAnswerGameManager::LoadDataAndStartGame() {
  if (!ChoiceAnswerLoadDataManager::Instance) return;
  ChoiceAnswerLoadDataManager::Instance->LoadWordData([this](const ScenesScripts::Public::PublicWordDataVector& words) {
    publicWordDataList = words;
    // The queue works on its own copies and shrinks, while publicWordDataList stays complete, so
    // even the last question has the whole list to draw wrong options from.
    needShowChoiceAnswerWordDataList.Reset(ListUtils::DeepCopy(words));
    GameFlowUtils::SetProgressMax(static_cast<int>(words.size()));
    ShowChoiceAnswer();
  });
}

void ChoiceAnswerGameManager::ShowChoiceAnswer() {
  ChoiceAnswerPanelController* panel = ChoiceAnswerPanelController::Instance;
  if (!panel) return;
  panel->answerCallback = [this](bool right, const PublicWordDataPtr& word) { OnAnswered(right, word); };
  panel->nextCallback = [this] { OnNext(); };
  if (needShowChoiceAnswerWordDataList.empty()) return;  // BeginGame has left the scene
  panel->SetWordData(direction_.isEnglishToChinese, needShowChoiceAnswerWordDataList.Front(), publicWordDataList);
}

void ChoiceAnswerGameManager::OnAnswered(bool right, const PublicWordDataPtr& word) {
  if (word) AudioManager::PlayCardSoundOnlyWordAudioUrl(word->voiceEn, word->voiceZh);
  // Removal comes before insertion, so the fresh copies are not taken out again. If the word was
  // not queued, an entry with source -1 stands in.
  const auto answered = needShowChoiceAnswerWordDataList.Remove(word);
  if (!right) InsertErrorCopies(answered.value_or(Queue::Entry{word, -1}));
  SetCurrentNum();
}

void ChoiceAnswerGameManager::InsertErrorCopies(const PublicWordDataPtr& word) {
  InsertErrorCopies(Queue::Entry{word, needShowChoiceAnswerWordDataList.SourceOf(word)});
}

void ChoiceAnswerGameManager::InsertErrorCopies(const Queue::Entry& answered) {
  if (!answered.word) return;
  auto& queue = needShowChoiceAnswerWordDataList;
  const int n = static_cast<int>(queue.size());
  // With n = 5, i is drawn with bounds 0 and 2, j with 0 and 3. If both are 2, j becomes min(3, 4)
  // = 3, right behind the first copy. Index 0 is possible, so the word may return at once.
  if (n > 2) {
    const int i = ListUtils::Range(0, n - 3);
    int j = ListUtils::Range(0, n - 2);
    if (j == i) j = std::min(i + 1, n - 1);
    queue.InsertCopy(i, answered);
    queue.InsertCopy(j, answered);
  } else {
    queue.InsertCopy(n, answered);
    // Position n + 1 exists only because the line above has grown the queue. After a wrong last
    // answer n is 0, and the two copies keep the quiz going.
    queue.InsertCopy(n + 1, answered);
  }
}

void ChoiceAnswerGameManager::SetCurrentNum() {
  GameFlowUtils::SetProgress(needShowChoiceAnswerWordDataList.CurrentNum());
}

// The win is decided here rather than in OnAnswered, so the last answer's marking stays visible
// until the player moves on.
void ChoiceAnswerGameManager::OnNext() {
  if (!needShowChoiceAnswerWordDataList.empty()) {
    if (ChoiceAnswerPanelController::Instance)
      ChoiceAnswerPanelController::Instance->SetWordData(direction_.isEnglishToChinese,
                                                         needShowChoiceAnswerWordDataList.Front(), publicWordDataList);
    return;
  }
  Win();
}

void ChoiceAnswerGameManager::Win() {
  // Drawn once and captured, so the reported and displayed amounts agree.
  const int gems = ListUtils::Range(MinGems, MaxGems);
  GameFlowUtils::ReportGems(this, direction_.page, gems, true, true, [gems] { GameFlowUtils::ShowWinDialog(gems); });
}

}  // namespace ScenesScripts::ChoiceAnswerScene::Manager
