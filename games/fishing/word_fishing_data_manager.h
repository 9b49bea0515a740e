#pragma once
// The fishing table's state as a scene component (pile, seats, centre row, whose turn),
// with the loading of the pile, the seating and the scores shown on the seats.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "games/fishing/word_fishing_table_data.h"
#include "service/messages/level_records.h"

namespace ScenesScripts::WordFishingScene::Manager {

class WordFishingDataManager : public engine::Component, public Data::WordFishingTableData {
 public:
  static inline WordFishingDataManager* Instance = nullptr;

  // The pile from the level, then the seats, then `callback`.
  void LoadInitData(const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& playerDataList,
                    std::function<void()> callback);
  // The four seats: the user, then the computer players (defaults for missing ones).
  void InitData(const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& playerDataList);
  void SetAllScores();

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

class WordFishingLoadDataManager : public engine::Component {
 public:
  static inline WordFishingLoadDataManager* Instance = nullptr;
  int numberToExtract = 15;
  int copyNum = 1;

  void LoadAllData(const std::function<void(std::vector<Data::WordFishingData>)>& completeCallback);
  std::vector<Data::WordFishingData> LoadWordDataFromStaticData() const;

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

// The opening deal: five cards a seat (the user's shown one every 0.2 s), then three
// cards into the centre row.
class WordFishingDealCardManager : public engine::Component {
 public:
  static inline WordFishingDealCardManager* Instance = nullptr;
  float timeInterval = 0.2f;
  float initialWaitTime = 1;

  void DealCards(std::function<void()> completeCallback);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

class WordFishingDealCenterCardManager : public engine::Component {
 public:
  static inline WordFishingDealCenterCardManager* Instance = nullptr;
  float timeInterval = 0.2f;

  void DealCenterCards(std::function<void()> completeCallback);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordFishingScene::Manager
