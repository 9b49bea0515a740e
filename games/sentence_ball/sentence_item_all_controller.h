#pragma once
// Moves the word card: a new card enters at the start anchor and glides to the centre
// anchor; a finished one glides on to the end anchor and goes back to its pool.
#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "shell/pool/object_pool_manager.h"
#include "words/word_letter_data.h"

namespace engine {
class Transform;
}
namespace ItemScripts::SentenceBall {
class SentenceItemScript;
}

namespace ScenesScripts::SentenceBallScene::Controllers {

class SentenceItemAllController : public engine::Component {
 public:
  static inline SentenceItemAllController* Instance = nullptr;

  engine::Ref<engine::Transform> parentTransform;
  engine::Ref<engine::Transform> startSentenceTransform;
  engine::Ref<engine::Transform> centerSentenceTransform;
  engine::Ref<engine::Transform> endSentenceTransform;
  engine::Ref<engine::Transform> currentTransform;
  engine::Ref<ItemScripts::SentenceBall::SentenceItemScript> sentenceItemScript;
  // Makes one card; registered as the "SentencePrefab" pool when the controller wakes.
  Tools::PoolTemplate cardTemplate;

  void CreateSentenceItem(const std::string& meaning, const Public::WordLetterDataList& wordLetterDataList);
  // Rewrites the card's row of blanks.
  void SetWordLetterDataList(const Public::WordLetterDataList& wordLetterDataList);
  void MoveToCenter(float duration);
  void MoveToEnd(float duration);
  // Puts `target` on the straight line from `start` to `end` each frame for `duration`
  // seconds of game time, then exactly at `end`.
  engine::Routine MoveOverTime(engine::Ref<engine::Transform> target, engine::Vec3 start, engine::Vec3 end,
                               float duration);

  void Awake() override;
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  engine::Routine LeaveAndPark(engine::Ref<engine::Transform> card, engine::Vec3 start, engine::Vec3 end,
                               float duration);
};

}  // namespace ScenesScripts::SentenceBallScene::Controllers
