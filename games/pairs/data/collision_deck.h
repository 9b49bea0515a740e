#pragma once
// The deck of the word-pair game: ten words of the level (repeated when it has fewer),
// each as a word side and a meaning side, twice over, shuffled and dealt onto the board.
#include <optional>
#include <string>
#include <vector>

#include "games/pairs/data/clision_board.h"
#include "games/pairs/data/collision_word_data.h"
#include "service/messages/level_records.h"

namespace ScenesScripts::WordClisionGameScene::Data {

struct CollisionDeck {
  static constexpr int numberToExtract = 10;
  static constexpr int rows = 5;
  static constexpr int cols = 8;
  static constexpr int copyNum = 2;

  // One record per level element, in order (word side).
  static CollisionWordDataVector LoadWordDataFromStaticData(const std::vector<PublicServer::ElementPtr>& elements);
  // Copies of the list as word sides followed by copies as meaning sides.
  static CollisionWordDataVector GetWordOrMeaningDataList(const CollisionWordDataVector& collisionWordDatas);
  // copyNum copies of the list, one after another.
  static CollisionWordDataVector CopyDataList(const CollisionWordDataVector& collisionWordDataList);
  // The shuffled deck dealt onto a rows x cols board; empty with `error` when it does
  // not fit. A level without words gives an empty board (the game refuses such a
  // level before dealing).
  static std::optional<ClisionBoard> LoadAllData(const std::vector<PublicServer::ElementPtr>& elements,
                                                 std::string& error);
};

}  // namespace ScenesScripts::WordClisionGameScene::Data
