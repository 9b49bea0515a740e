/*
 * Fills one menu tile from the values its builder assigned and from the shared game list, then
 * reports clicks. Awake looks the game up by gameCode, so code, name, sprite and widgets must be
 * set before it runs. A click stores the game's id in SceneData and passes it to clickCallback,
 * which StartMenuManager supplies.
 */
#include "scenes/select_game/game_item_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/game_code.h"
#include "shell/scene/scene_data.h"

namespace ItemScripts::SelectGame {
namespace {

using ToolsProject::SceneData;

void SetNumber(const engine::Ref<engine::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

void GameItemScript::Awake() {
  if (gameIconImage) gameIconImage->SetSprite(gameIconSprite);
  if (gameNameText) gameNameText->SetText(gameName);
  // The handler keeps a Ref and tests it at click time instead of relying on a bare this.
  if (gameItemButton) gameItemButton->onClick.AddListener([self = engine::Ref<GameItemScript>(this)] {
    if (self) self->OnClick();
  });

  const auto game = ToolsProject::GameUtils::GetGameIdByCode(SceneData::GetGamesResponseData, gameCode);
  if (!game) {
    // Hiding the whole tile also keeps it from being clicked with an empty gameId.
    gameObject()->SetActive(false);
    return;
  }
  SetNumber(allNumText, game->totalPlayCount);
  SetNumber(winNumText, game->totalWinCount);
  SetNumber(diamondText, game->totalGems);
  gameId = game->gameId;
}

void GameItemScript::OnClick() {
  ScenesScripts::Public::AudioManager::PlayButtonClickSound();
  ToolAnalytics::AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::SelectGameSceneGameClick, "gameCode", gameCode,
                                       "gameName", gameName);
  // Stored before the callback, because the callback may load a scene that reads it.
  SceneData::GameId = gameId;
  if (clickCallback) clickCallback(gameId);
}

}  // namespace ItemScripts::SelectGame
