#pragma once
// The ball table: builds the blank rows of a batch of words, drops one ball per open
// blank into the frame and keeps every ball inside the frame, whatever pushes it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "games/sentence_ball/word_ball_script.h"
#include "shell/pool/object_pool_manager.h"
#include "words/public_word_data.h"
#include "words/word_letter_data.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace ScenesScripts::SentenceBallScene::Controllers {

class AllWordBallsController : public engine::Component {
 public:
  using RowList = std::vector<Public::WordLetterDataList>;
  using InitDataCallback = std::function<void(const RowList& rows, const std::vector<std::string>& meanings)>;
  static inline AllWordBallsController* Instance = nullptr;
  static constexpr float ShowFirstWordDelay = 2;

  engine::Ref<engine::Transform> wordBallParent;
  engine::Ref<engine::SpriteRenderer> wordBallFrameSpriteRenderer;
  RowList wordLetterDataListList;
  Public::WordLetterDataList ballWordLetterDataList;
  // The piece of each ball of the batch, by tile index (spawn order).
  std::vector<std::string> ballPieces;
  std::vector<std::string> meaningList;
  InitDataCallback initDataCallback;
  ItemScripts::SentenceBall::WordBallScript::ClickCallback clickCallback;
  // Handed to every ball: whether a press may toggle it now.
  std::function<bool()> canClick;
  // Makes one ball; registered as the "WordBallPrefab" pool when the table wakes.
  Tools::PoolTemplate ballTemplate;
  static constexpr int MaxBallsParked = 60;

  void SetWordDataList(const Public::PublicWordDataVector& words);
  void ShowWordBalls();
  // World bounds of the frame (the drop area).
  engine::Rect FrameBounds() const;
  // Balls on the table now.
  std::vector<ItemScripts::SentenceBall::WordBallScript*> ActiveBalls() const;
  // Puts a ball that has been pushed past the frame back on its edge.
  void KeepBallsInFrame();

  void Awake() override;
  // Before each physics step and after the frame's last one: the pose shown between
  // two steps is drawn from both, so both must be inside.
  void FixedUpdate() override { KeepBallsInFrame(); }
  void LateUpdate() override { KeepBallsInFrame(); }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::SentenceBallScene::Controllers
