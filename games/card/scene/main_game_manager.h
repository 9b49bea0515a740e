#pragma once
// The card game's start and end: instructions on the first visit, three computer
// players from the service, the deck and the deal; at the end the gems by rank, the
// report to the service and the result dialog.
#include <vector>

#include "engine/core/component.h"
#include "games/card/rules/card_game_settings.h"
#include "service/messages/level_records.h"

namespace ScenesScripts::WordQuimbleScene::Manager {

class MainGameManager : public engine::Component {
 public:
  static inline MainGameManager* Instance = nullptr;
  static constexpr const char* InstrumentText =
      "轮到你时，出一张和中间的牌颜色相同或单词相同的牌：点一下选中，再点一下出牌；没有能出的牌就点“摸牌”。"
      "每种颜色都有自己的形状：红色●、黄色▲、蓝色■、绿色★。\n"
      "跳过牌让下一位停一轮，反转牌改变出牌方向，+2牌让下一位摸两张（也可以接着出+2），"
      "变色牌可以选择新的颜色，问答牌让四位玩家一起答题，答错的摸两张牌。\n先出完手里的牌的玩家获胜！";

  // The stored settings the game plays by.
  static Rules::CardGameSettings ReadSettings();

  void LoadRandomPlayers();
  void LoadDataStartGame(const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& playerDataList);
  void ShowGameOverResultNormal();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordQuimbleScene::Manager
