#pragma once
// The fishing game from the scene's start to the result: instructions on the first
// visit, three computer players from the service, the pile and the seats, the deal, the
// turns, and at the end the ranking, the gems report and the result dialog.
#include <vector>

#include "engine/core/component.h"
#include "service/messages/level_records.h"

namespace ScenesScripts::WordFishingScene::Manager {

class WordFishingMainGameManager : public engine::Component {
 public:
  static constexpr int ComputerPlayerCount = 3;
  static constexpr const char* EmptyPileToast = "本关还没有单词";

  void LoadRandomPlayers();
  void MyLoadInitData(const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& playerDataList);
  void ParsePlayCard();
  void ShowGameOverResultNormal();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordFishingScene::Manager
