#pragma once
// The steps every game shares: instructions on the first visit (stored key), the
// help button, the back confirmation that leads to the game menu, the answered
// counter, and reporting a result (GetGemsEvent, the level commit, then AddGems once
// the service accepted it). The shared dialogs are reached through their Instance; a
// scene without one skips that step with a log line.
#include <functional>
#include <string>

#include "shell/analytics/analytics_event.h"

namespace engine {
class Component;
}

namespace ScenesScripts::Public {

struct GameFlowUtils {
  // Runs `start` at once when the stored flag `instrumentKey` is set; otherwise shows
  // the instructions panel with `text` and, when it is closed, sets the flag and runs
  // `start`.
  static void ShowInstructionsOnFirstVisit(const char* instrumentKey, const std::string& text,
                                           std::function<void()> start);
  // The help button: click sound, then the instructions with no action on closing.
  static void ShowInstructions(const std::string& text);
  // The return-back confirmation; confirming loads the game menu.
  static void ConfirmReturnToGameMenu(bool isShowNotSaveText);

  // The answered-questions counter of the scene.
  static void SetProgressMax(int maxNum);
  static void SetProgress(int currentNum);

  // Sends GetGemsEvent ("GameName" = the page's name, value = gems) and the level
  // commit (status 1 for a win, 0 otherwise). Only when the service accepts it:
  // SceneData.AddGems(gems, isWin), then `onAccepted` (the game's dialog or toast). A
  // refused commit ends in the service client's error toast and changes nothing.
  static void ReportGems(engine::Component* host, ToolAnalytics::PageNameEnum page, int gems, bool isWin,
                         bool isShowLoading, std::function<void()> onAccepted);
  static void ShowWinDialog(int gems);
  static void ShowFailDialog();
};

}  // namespace ScenesScripts::Public
