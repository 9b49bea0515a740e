/*
 * Runs one turn: starts the seat's countdown, then leads to the computer, automatic or manual step
 * that the game overrides. Delayed triggers carry the number returned by `turnGate.Open()`, which
 * ties a late one to its own turn. They also capture `this`, so the object must outlive them.
 */
#include "shell/table/table_card_play.h"

#include <random>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/delay_utils.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/table/table_progress_bars_controller.h"
#include "words/list_utils.h"

namespace ScenesScripts::Public {
namespace {

engine::Routine WaitWhilePlaying(float maxWaitTime, std::function<void()> onFalseCallback) {
  float elapsed = 0;
  // A time scale of 0 holds the loop by itself, even after the audio has ended, so the callback
  // can't fire into a paused table.
  while ((TableCardPlay::IsAudioPlaying() && elapsed < maxWaitTime) || engine::Time::timeScale == 0) {
    elapsed += engine::Time::deltaTime;
    co_await engine::NextFrame();
  }
  if (onFalseCallback) onFalseCallback();
}

}  // namespace

bool TableCardPlay::IsAutoPlay() { return ToolsPrefs::PrefsUtils::GetPreference<bool>(ToolsPrefs::PrefsKey::IsAutoPlayKey, false); }

bool TableCardPlay::IsAudioPlaying() { return AudioManager::Instance && AudioManager::Instance->isPlaying; }

float TableCardPlay::GetWaitTimeRandom() const {
  // An equal or reversed range gives the minimum; the distribution below needs min <= max.
  if (waitTimeMax <= waitTimeMin) return waitTimeMin;
  std::uniform_real_distribution<float> pick(waitTimeMin, waitTimeMax);
  return pick(Tools::ListUtils::random);
}

engine::Coroutine TableCardPlay::WaitForBoolToBeFalseOrTimeout(float maxWaitTime,
                                                                std::function<void()> onFalseCallback) {
  // Without a host nothing starts and the callback never runs; PlayCard sets the host first.
  if (!hostComponent) return {};
  return hostComponent->StartCoroutine(WaitWhilePlaying(maxWaitTime, std::move(onFalseCallback)));
}

void TableCardPlay::PlayCard(engine::Component* host, std::function<void()> next, std::function<void()> end) {
  hostComponent = host;
  nextCallback = std::move(next);
  endCallback = std::move(end);
  // Runs before the seat index is read, so a seat change made here counts for this turn.
  StartPreparation();
  const int turn = turnGate.Open();
  TableProgressBarsController* bars = TableProgressBarsController::Instance;
  const int seat = CurrentSeatIndex();

  if (seat != 0) {
    if (bars) bars->SetProgressBars(seat, progressBarTimeMax, {});
    Tools::DelayUtils::WaitForSeconds(host, GetWaitTimeRandom(), [this, turn] {
      auto play = [this, turn] {
        if (turnGate.TryClaim(turn)) AIAutoPlayCard();
      };
      // Read after the thinking delay, so a change made meanwhile still counts.
      const bool waitAudio = ToolsPrefs::PrefsUtils::GetPreference<bool>(WaitAudioPrefKey(), true);
      if (waitAudio && IsAudioPlaying()) {
        WaitForBoolToBeFalseOrTimeout(waitTime, play);
      } else {
        play();
      }
    });
    return;
  }

  if (bars) {
    bars->SetProgressBars(0, progressBarTimeMax, [this, turn] {
      if (turnGate.TryClaim(turn)) HumanAutoPlayCard();
    });
  }
  if (!IsAutoPlay()) {
    HumanManualPlayCard();
    return;
  }
  // With the defaults this fires after 2 to 3 s, and the 8 s countdown then finds the turn taken.
  Tools::DelayUtils::WaitForSeconds(host, GetWaitTimeRandom(), [this, turn] {
    if (turnGate.TryClaim(turn)) HumanAutoPlayCard();
  });
}

}  // namespace ScenesScripts::Public
