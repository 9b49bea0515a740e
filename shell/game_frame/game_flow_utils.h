#pragma once
// The steps every game shares: the start rule (time running, a level with words),
// instructions on the first visit (stored key), the help button, the back
// confirmation that leads to the game menu, the answered counter, and reporting a
// result (GetGemsEvent, the level commit, then AddGems once the service accepted it).
// The shared dialogs are reached through their Instance; a scene without one skips
// that step with a log line.
#include <cstddef>
#include <functional>
#include <string>

#include "shell/analytics/analytics_event.h"
#include "shell/game_frame/game_result.h"

namespace engine {
class Component;
}

namespace ScenesScripts::Public {

struct GameFlowUtils {
  static constexpr const char* NoWordsToast = "本关还没有单词";

  // Every game calls this first when its scene starts. It sets the time scale back
  // to 1 (a game left while paused would otherwise start frozen). A game without
  // words never starts: toast "本关还没有单词", the game menu is loaded and false is
  // returned, after which the caller does nothing more. The first form counts the
  // elements of SceneData.LevelData.
  static bool BeginGame();
  static bool BeginGame(std::size_t wordCount);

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

  // Ends a game: sends GetGemsEvent ("GameName" = the page's name, value = gems) and
  // reports the result (status 1 for a win, 0 otherwise) with a key of its own. Only
  // when the service accepts it: SceneData.AddGems(gems, isWin), then `onAccepted`
  // (the game's dialog or toast). A refused commit ends in the service client's error
  // toast and then the resend dialog, whose "重新上报" sends the same result again
  // (same gems, status and key) and whose "离开" loads the game menu. Returns the
  // result being reported.
  static GameResult ReportGems(engine::Component* host, ToolAnalytics::PageNameEnum page, int gems, bool isWin,
                               bool isShowLoading, std::function<void()> onAccepted);
  // One send of a result already drawn, with the same ending as ReportGems.
  static void SendResult(engine::Component* host, const GameResult& result, bool isShowLoading,
                         std::function<void()> onAccepted);
  static void ShowWinDialog(int gems);
  static void ShowFailDialog();
};

}  // namespace ScenesScripts::Public
