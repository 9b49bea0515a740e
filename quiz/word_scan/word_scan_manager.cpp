/*
 * Runs the word browser from entry to exit. Start stops early if BeginGame refuses; otherwise it
 * shows the list page and passes LoadDataAndStartGame to the first-visit instructions as the step
 * that follows them. That step connects the rows to the detail page, loads the words, wires the
 * buttons and starts the stay timer. The current page lives in wordScanPageType, and a change to
 * it shows on screen only after SetPageType has run.
 */
#include "quiz/word_scan/word_scan_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "quiz/word_scan/word_detail_controller.h"
#include "quiz/word_scan/word_item_group_controller.h"
#include "quiz/word_scan/word_scan_load_data_manager.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::WordScanScene::Manager {

using Controllers::WordDetailController;
using Controllers::WordItemGroupController;
using Data::WordScanPageType;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::GameFlowUtils;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolAnalytics::PageNameEnum;

void WordScanManager::Start() {
  AnalyticsUtils::Event(AnalyticsEvent::WordScanSceneEnter);
  AnalyticsUtils::PageBegin(PageNameEnum::WordScanScene);
  ToolsProject::SceneData::FromScene = "WordScanScene";
  // The page-begin event has been sent by now, so the PageEnd in OnDestroy has its partner even
  // when the scene stops here.
  if (!GameFlowUtils::BeginGame()) return;
  wordScanPageType = WordScanPageType::WordScanPanel;
  SetPageType();
  GameFlowUtils::ShowInstructionsOnFirstVisit(ToolsPrefs::PrefsKey::WordScanIsShowInstrumentKey, ShowText,
                                              [this] { LoadDataAndStartGame(); });
}

void WordScanManager::OnDestroy() {
  AnalyticsUtils::PageEnd(PageNameEnum::WordScanScene);
  if (Instance == this) Instance = nullptr;
}

// Derives both panels and the title from the one page value, so the two pages can't be active
// together.
void WordScanManager::SetPageType() {
  const bool detail = wordScanPageType == WordScanPageType::WordDetailPanel;
  if (wordScanPanel) wordScanPanel->SetActive(!detail);
  if (wordDetailPanel) wordDetailPanel->SetActive(detail);
  if (titleText) titleText->SetText(detail ? DetailTitle : ListTitle);
}

void WordScanManager::LoadDataAndStartGame() {
  // Set before the load, because the load callback fills the list and its rows need a way to open
  // the detail page.
  if (WordItemGroupController::Instance) {
    WordItemGroupController::Instance->detailCallback = [this](const ScenesScripts::Public::PublicWordDataPtr& word) {
      wordScanPageType = WordScanPageType::WordDetailPanel;
      SetPageType();
      // The detail controller sits on the detail page, so that page is activated first. It gets
      // the whole list along with the chosen word.
      if (WordDetailController::Instance) WordDetailController::Instance->SetWordData(wordDataList, word);
    };
  }
  if (WordScanLoadDataManager::Instance) {
    WordScanLoadDataManager::Instance->LoadWordDataNotExtract(
        [this](const ScenesScripts::Public::PublicWordDataVector& words) {
          wordDataList = words;
          if (WordItemGroupController::Instance) WordItemGroupController::Instance->SetDataList(words);
        });
  }
  if (instrumentButton) instrumentButton->onClick.AddListener([] { GameFlowUtils::ShowInstructions(ShowText); });
  if (backButton) backButton->onClick.AddListener([this] { OnBack(); });
  StartCoroutine(UpdateTimer());
}

void WordScanManager::OnBack() {
  AudioManager::PlayButtonClickSound();
  if (wordScanPageType == WordScanPageType::WordDetailPanel) {
    wordScanPageType = WordScanPageType::WordScanPanel;
    SetPageType();
    return;
  }
  GameFlowUtils::ConfirmReturnToGameMenu(false);
}

// Counts whole seconds from the start of the game step, not from scene entry. The loop has no exit
// of its own and goes on counting after the reward.
engine::Routine WordScanManager::UpdateTimer() {
  while (true) {
    co_await engine::WaitForSeconds(1);
    elapsedTime += 1;
    UpdateTimeText();
    if (elapsedTime >= RewardStaySeconds && !hasTriggeredCallback) {
      // Set before the reward call, so the following ticks, which also satisfy the time test,
      // don't give it again.
      hasTriggeredCallback = true;
      OnThreeSecondsReached();
    }
  }
}

// Both parts are rounded down: 185 seconds gives 3 minutes and a rest of 5, shown as "03:05".
std::string WordScanManager::FormatTime(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.f)));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

void WordScanManager::UpdateTimeText() {
  if (timeText) timeText->SetText(FormatTime(elapsedTime));
}

std::string WordScanManager::RewardToast(int gems) {
  std::string text = RewardToastFormat;
  // The format must contain "{0}": without it find returns npos and replace throws.
  text.replace(text.find("{0}"), 3, std::to_string(gems));
  return text;
}

void WordScanManager::OnThreeSecondsReached() {
  const int gems = RewardGems;
  GameFlowUtils::ReportGems(this, PageNameEnum::WordScanScene, gems, true, false,
                            [gems] { ScenesScripts::Public::ToastManager::Toast(RewardToast(gems)); });
}

}  // namespace ScenesScripts::WordScanScene::Manager
