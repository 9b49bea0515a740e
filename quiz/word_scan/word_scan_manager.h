#pragma once
// The word browser: the list and detail pages, the instructions on the first visit,
// the back button (detail page back to the list, list page back to the game menu after
// a confirmation) and the stay timer with its one-time reward.
#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "quiz/word_scan/word_scan_page_type.h"
#include "words/public_word_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::WordScanScene::Manager {

class WordScanManager : public engine::Component {
 public:
  static inline WordScanManager* Instance = nullptr;
  static constexpr const char* ShowText =
      "1、单词浏览园：提供所有单词的预览，您可以选择隐藏单词或释义，便于快速复习。\n"
      "2、单词详情：点击详情标志，了解每个单词的详细信息。\n"
      "3、限时奖励：在本关卡停留3分钟，则可获得10颗数量智慧宝石。";
  static constexpr const char* ListTitle = "本关单词浏览";
  static constexpr const char* DetailTitle = "单词详情";
  static constexpr float RewardStaySeconds = 180;
  static constexpr int RewardGems = 10;
  static constexpr const char* RewardToastFormat = "您在本关已经停留3分钟\n获得{0}颗智慧宝石。";

  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> instrumentButton;
  engine::Ref<engine::Text> timeText;
  float elapsedTime = 0;
  bool hasTriggeredCallback = false;
  engine::Ref<engine::GameObject> wordScanPanel;
  engine::Ref<engine::GameObject> wordDetailPanel;
  Data::WordScanPageType wordScanPageType = Data::WordScanPageType::WordScanPanel;
  ScenesScripts::Public::PublicWordDataVector wordDataList;
  engine::Ref<engine::Text> titleText;

  void SetPageType();
  void LoadDataAndStartGame();
  engine::Routine UpdateTimer();
  void UpdateTimeText();
  // Gives the stay reward (the name is the system's own; the stay is three minutes).
  void OnThreeSecondsReached();

  static std::string RewardToast(int gems);
  // "{0:D2}:{1:D2}" from whole minutes and seconds.
  static std::string FormatTime(float seconds);

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBack();
};

}  // namespace ScenesScripts::WordScanScene::Manager
