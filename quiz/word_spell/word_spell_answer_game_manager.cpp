/*
 * Drives the spelling quiz as a loop between a word queue and the spelling panel.
 * LoadDataAndStartGame fills the queue and ShowSpellDialog hands the panel its callbacks and first
 * word. After that each answer goes to OnAnswered, which updates queue and progress, and each Next
 * goes to OnNext, which shows the queue's front or, when nothing is left, calls Win.
 */
#include "quiz/word_spell/word_spell_answer_game_manager.h"

#include "quiz/word_spell/word_spell_answer_load_data_manager.h"
#include "quiz/word_spell/word_spell_panel_controller.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/prefs/prefs_key.h"
#include "shell/scene/scene_data.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordSpellScene::Manager {

using Controllers::WordSpellPanelController;
using Data::WordSpellAnswerWordDataPtr;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::GameFlowUtils;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolAnalytics::PageNameEnum;

void WordSpellAnswerGameManager::Start() {
  AnalyticsUtils::Event(AnalyticsEvent::WordSpellSceneEnter);
  AnalyticsUtils::PageBegin(PageNameEnum::WordSpellScene);
  ToolsProject::SceneData::FromScene = "WordSpellScene";
  // Only the number of usable words matters here; the list that is played is loaded and shuffled
  // later.
  if (!GameFlowUtils::BeginGame(WordSpellAnswerLoadDataManager::LoadWordDataFromStaticData().size())) return;
  GameFlowUtils::ShowInstructionsOnFirstVisit(ToolsPrefs::PrefsKey::WordSpellIsShowInstrumentKey, ShowText,
                                              [this] { LoadDataAndStartGame(); });
}

void WordSpellAnswerGameManager::OnDestroy() {
  AnalyticsUtils::PageEnd(PageNameEnum::WordSpellScene);
  if (Instance == this) Instance = nullptr;
}

void WordSpellAnswerGameManager::LoadDataAndStartGame() {
  if (!WordSpellAnswerLoadDataManager::Instance) return;
  WordSpellAnswerLoadDataManager::Instance->LoadWordData([this](const auto& words) {
    wordSpellAnswerWordDatas = words;
    needShowWordSpellAnswerWordDatas.Reset(words);
    // The maximum is the number of distinct list entries, so copies put back after wrong answers
    // don't raise it.
    GameFlowUtils::SetProgressMax(static_cast<int>(words.size()));
    ShowSpellDialog();
  });
}

void WordSpellAnswerGameManager::ShowSpellDialog() {
  WordSpellPanelController* panel = WordSpellPanelController::Instance;
  // With no words nothing is shown and no win follows, since Win is reached only through Next.
  if (!panel || needShowWordSpellAnswerWordDatas.empty()) return;
  // Both callbacks are in place before the first word appears, so no answer can come too early.
  panel->nextCallback = [this] { OnNext(); };
  panel->answerCallback = [this](bool right, const WordSpellAnswerWordDataPtr& word) { OnAnswered(right, word); };
  panel->SetWordData(needShowWordSpellAnswerWordDatas.Front());
}

void WordSpellAnswerGameManager::OnAnswered(bool right, const WordSpellAnswerWordDataPtr& word) {
  if (word) AudioManager::PlayCardSoundOnlyWordAudioUrl(word->voiceEn, word->voiceZh);
  // The queue must change before the progress is read from it. A wrong answer on the last word
  // leaves its copy queued, so Next asks it again instead of winning.
  needShowWordSpellAnswerWordDatas.Answer(word, right, ErrorCopies);
  SetCurrentNum();
}

void WordSpellAnswerGameManager::SetCurrentNum() {
  GameFlowUtils::SetProgress(needShowWordSpellAnswerWordDatas.CurrentNum());
}

void WordSpellAnswerGameManager::OnNext() {
  AudioManager::PlayButtonClickSound();
  if (!needShowWordSpellAnswerWordDatas.empty()) {
    if (WordSpellPanelController::Instance)
      WordSpellPanelController::Instance->SetWordData(needShowWordSpellAnswerWordDatas.Front());
    return;
  }
  Win();
}

void WordSpellAnswerGameManager::Win() {
  // Drawn and reported once; a result the service did not take is offered again by the
  // resend dialog, never by a new draw.
  if (result_) return;
  const int gems = Tools::ListUtils::Range(MinGems, MaxGems);
  // The drawn number is captured by value, so the dialog shows the amount that was reported.
  result_ = GameFlowUtils::ReportGems(this, PageNameEnum::WordSpellScene, gems, true, true,
                                      [gems] { GameFlowUtils::ShowWinDialog(gems); });
}

}  // namespace ScenesScripts::WordSpellScene::Manager
