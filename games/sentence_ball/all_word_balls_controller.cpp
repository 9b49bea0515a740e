/*
 * Turns a batch of words into rows of blanks and a table of physics balls. SetWordDataList
 * rebuilds the lists, ShowWordBalls takes a pooled ball for each open blank, and after
 * ShowFirstWordDelay the rows and meanings go out through initDataCallback. FrameBounds supplies
 * both the drop area and the limits that KeepBallsInFrame enforces. clickCallback and canClick
 * must be set before a batch arrives, because balls receive them as they are dropped.
 */
#include "games/sentence_ball/all_word_balls_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "shell/motion/delay_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_data.h"
#include "words/word_splitter_utils.h"

namespace ScenesScripts::SentenceBallScene::Controllers {

using ItemScripts::SentenceBall::WordBallScript;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;
using Tools::WordSplitterUtils;

namespace {

// With low 1, high 5 and a random value of 0.25 the result is 1 + 0.25 * 4 = 2.
float Between(float low, float high) {
  if (high <= low) return (low + high) / 2;  // a ball wider than the frame sits in its middle
  return low + engine::Random::Value() * (high - low);
}

}  // namespace

void AllWordBallsController::Awake() {
  Instance = this;
  if (ObjectPoolManager::Instance && ballTemplate)
    ObjectPoolManager::Instance->AddPoolItem({ObjectPoolTag::WordBallPrefab, ballTemplate, MaxBallsParked, std::nullopt});
}

void AllWordBallsController::SetWordDataList(const Public::PublicWordDataVector& words) {
  wordLetterDataListList.clear();
  ballWordLetterDataList.clear();
  // Meanings belong to this batch only, so each card shows its own word's meaning.
  meaningList.clear();
  const bool isSentence = ToolsProject::SceneData::IsSentence;
  for (const Public::PublicWordDataPtr& word : words) {
    // A null word is skipped before either list grows, so row i and meaning i stay a pair.
    if (!word) continue;
    const auto [isPhrase, pieces] = WordSplitterUtils::GetWordLetters(word->word, isSentence);
    Public::WordLetterDataList row = WordSplitterUtils::CreateWordLetterDataList(isPhrase, pieces, isSentence);
    // Runs before the row is moved away below. The ball list takes the pointers, so it shares its
    // blanks with the rows.
    for (const Public::WordLetterDataPtr& blank : row)
      if (!blank->isSpace && !blank->isStable) ballWordLetterDataList.push_back(blank);
    wordLetterDataListList.push_back(std::move(row));
    meaningList.push_back(word->meaning);
  }
  ShowWordBalls();
  // The lambda reads the members when it fires, not now, so it hands over the lists as they stand
  // after the delay and still finds a callback set in the meantime.
  Tools::DelayUtils::WaitForSeconds(this, ShowFirstWordDelay, [this] {
    if (initDataCallback) initDataCallback(wordLetterDataListList, meaningList);
  });
}

void AllWordBallsController::ShowWordBalls() {
  if (!ObjectPoolManager::Instance) return;
  const engine::Rect frame = FrameBounds();
  const float z = wordBallParent ? wordBallParent->position().z : 0;
  ballPieces.clear();
  for (const Public::WordLetterDataPtr& blank : ballWordLetterDataList) {
    engine::GameObject* obj = ObjectPoolManager::Instance->GetPooledObject(ObjectPoolTag::WordBallPrefab);
    if (!obj) continue;
    auto* ball = obj->GetComponent<WordBallScript>();
    if (!ball) continue;
    ball->clickCallback = clickCallback;
    ball->canClick = canClick;
    // The index is the size before the push, and a blank that gets no ball uses up no index. If
    // the second of three blanks gets none, the third one's ball takes index 1 and ballPieces has
    // no gap.
    ball->tileIndex = static_cast<int>(ballPieces.size());
    ballPieces.push_back(blank->rightLetter);
    ball->SetWord(blank->rightLetter);
    if (wordBallParent) obj->SetParent(wordBallParent->gameObject(), false);
    // Inset by the radius, so no ball starts across the frame's edge.
    const float r = ball->radius();
    const engine::Vec3 at{Between(frame.xMin() + r, frame.xMax() - r), Between(frame.yMin() + r, frame.yMax() - r), z};
    obj->transform()->SetPosition(at);
    obj->transform()->SetRotation(engine::Quaternion::identity());
    // A reused ball may still carry motion from its last use, so the body gets the new pose and
    // both its speeds are cleared.
    if (engine::Rigidbody2D* body = ball->wordBallRigidbody2D.get()) {
      body->SetPosition(at.xy());
      body->SetRotation(0);
      body->SetVelocity({});
      body->SetAngularVelocity(0);
    }
  }
}

// Half the scaled size is added to each side of the centre: size 8, scale 2 and centre 1 give -7
// to 9. Rotation is not taken into account.
engine::Rect AllWordBallsController::FrameBounds() const {
  if (!wordBallFrameSpriteRenderer) return {};
  const engine::Vec3 c = wordBallFrameSpriteRenderer->transform()->position();
  const engine::Vec3 scale = wordBallFrameSpriteRenderer->transform()->lossyScale();
  const engine::Vec2 size = wordBallFrameSpriteRenderer->size();
  const engine::Vec2 e{size.x * scale.x / 2, size.y * scale.y / 2};
  return engine::Rect::MinMax(c.x - e.x, c.y - e.y, c.x + e.x, c.y + e.y);
}

std::vector<WordBallScript*> AllWordBallsController::ActiveBalls() const {
  std::vector<WordBallScript*> balls;
  if (!wordBallParent) return balls;
  for (int i = 0; i < wordBallParent->childCount(); ++i) {
    engine::Transform* child = wordBallParent->GetChild(i);
    if (!child->gameObject()->activeInHierarchy()) continue;
    if (auto* ball = child->gameObject()->GetComponent<WordBallScript>()) balls.push_back(ball);
  }
  return balls;
}

void AllWordBallsController::KeepBallsInFrame() {
  const engine::Rect frame = FrameBounds();
  if (frame.width <= 0 || frame.height <= 0) return;
  for (WordBallScript* ball : ActiveBalls()) {
    engine::Rigidbody2D* body = ball->wordBallRigidbody2D.get();
    const float r = ball->radius();
    const engine::Vec2 p = body ? body->position() : ball->transform()->position().xy();
    // std::clamp needs its low bound not above its high one, which std::max ensures for a ball
    // wider than the frame. With edges -8 and 8 and radius 0.5, a ball at 7.8 goes back to 7.5.
    const engine::Vec2 inside{std::clamp(p.x, frame.xMin() + r, std::max(frame.xMin() + r, frame.xMax() - r)),
                              std::clamp(p.y, frame.yMin() + r, std::max(frame.yMin() + r, frame.yMax() - r))};
    if (inside == p) continue;
    if (!body) {
      ball->transform()->SetPosition({inside.x, inside.y, ball->transform()->position().z});
      continue;
    }
    engine::Vec2 v = body->velocity();
    // Only the axis that was corrected loses its speed, so a ball held at a side edge can go on
    // falling.
    if (inside.x != p.x) v.x = 0;  // the frame's edge stops it
    if (inside.y != p.y) v.y = 0;
    body->SetPosition(inside);
    body->SetVelocity(v);
  }
}

}  // namespace ScenesScripts::SentenceBallScene::Controllers
