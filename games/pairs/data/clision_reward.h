#pragma once
// What a cleared board earns by the hearts left: only a game without a lost heart
// counts as a win for the level's counters.
namespace ScenesScripts::WordClisionGameScene::Data {

struct ClisionReward {
  int gems = 0;
  int status = 0;  // 1: a win for the level's counters
};

struct ClisionRewardUtils {
  // Gems drawn from the range the hearts left give (3: 11-20, 2: 6-10, else 1-5).
  static ClisionReward ForClearedBoard(int bloodNum);
};

}  // namespace ScenesScripts::WordClisionGameScene::Data
