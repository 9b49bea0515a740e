/*
 * Takes a card from the pool, fills in its text and glides it between the anchors.
 * CreateSentenceItem makes a card the current one, SetWordLetterDataList rewrites that card, and
 * MoveToEnd gives it up, so the leaving card has to be sent off before the next is created. The
 * glides are coroutines: the public calls return while the card is still on its way.
 */
#include "games/sentence_ball/sentence_item_all_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "games/sentence_ball/sentence_item_script.h"
#include "shell/motion/scene_object_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "words/answer_question_spell_utils.h"

namespace ScenesScripts::SentenceBallScene::Controllers {

using ItemScripts::SentenceBall::SentenceItemScript;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;

void SentenceItemAllController::Awake() {
  Instance = this;
  // The pool manager and the template both have to be in place by now; otherwise no card pool is
  // registered here.
  if (ObjectPoolManager::Instance && cardTemplate)
    ObjectPoolManager::Instance->AddPoolItem({ObjectPoolTag::SentencePrefab, cardTemplate, 4, std::nullopt});
}

void SentenceItemAllController::Start() {
  // The centre anchor is hidden but keeps its transform, because both moves still read its
  // position.
  if (centerSentenceTransform) Tools::SceneObjectUtils::SetRenderersEnabled(centerSentenceTransform->gameObject(), false);
}

void SentenceItemAllController::CreateSentenceItem(const std::string& meaning,
                                                   const Public::WordLetterDataList& wordLetterDataList) {
  if (!ObjectPoolManager::Instance) return;
  engine::GameObject* card = ObjectPoolManager::Instance->GetPooledObject(ObjectPoolTag::SentencePrefab);
  if (!card) return;
  auto* script = card->GetComponent<SentenceItemScript>();
  if (script) {
    script->SetMeaning(meaning);
    script->SetSentence(Tools::AnswerQuestionSpellUtils::GenerateOutput(wordLetterDataList));
  }
  if (parentTransform) card->SetParent(parentTransform->gameObject(), false);
  // Positioning comes after the parenting, so the card begins at the start anchor whatever the
  // change of parent did to it.
  if (startSentenceTransform) card->transform()->SetPosition(startSentenceTransform->position());
  currentTransform = card->transform();
  sentenceItemScript = script;
  MoveToCenter(1);
}

void SentenceItemAllController::SetWordLetterDataList(const Public::WordLetterDataList& wordLetterDataList) {
  if (sentenceItemScript)
    sentenceItemScript->SetSentence(Tools::AnswerQuestionSpellUtils::GenerateOutput(wordLetterDataList));
}

void SentenceItemAllController::MoveToCenter(float duration) {
  if (!currentTransform || !startSentenceTransform || !centerSentenceTransform) return;
  StartCoroutine(MoveOverTime(currentTransform, startSentenceTransform->position(),
                              centerSentenceTransform->position(), duration));
}

void SentenceItemAllController::MoveToEnd(float duration) {
  if (!currentTransform || !centerSentenceTransform || !endSentenceTransform) return;
  // The coroutine holds its own reference to the card. The current references can therefore be
  // dropped at once, and later rewrites or a new card no longer touch the one that is leaving.
  StartCoroutine(LeaveAndPark(currentTransform, centerSentenceTransform->position(), endSentenceTransform->position(),
                              duration));
  currentTransform.reset();
  sentenceItemScript.reset();
}

engine::Routine SentenceItemAllController::MoveOverTime(engine::Ref<engine::Transform> target, engine::Vec3 start,
                                                        engine::Vec3 end, float duration) {
  float elapsed = 0;
  // With a duration of 1 and 0.25 seconds elapsed, t is 0.25 and the target stands a quarter of
  // the way along. A duration of 0 or less skips the loop, so nothing is divided by zero and the
  // target goes straight to the end.
  while (elapsed < duration) {
    // Checked again after each wait, because the reference may have become empty between frames.
    if (!target) co_return;
    const float t = std::clamp(elapsed / duration, 0.f, 1.f);
    target->SetPosition(start + (end - start) * t);
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
  }
  if (target) target->SetPosition(end);
}

engine::Routine SentenceItemAllController::LeaveAndPark(engine::Ref<engine::Transform> card, engine::Vec3 start,
                                                        engine::Vec3 end, float duration) {
  // The card goes back to the pool only after the glide is over, so it cannot be handed out again
  // while this coroutine still moves it.
  co_await MoveOverTime(card, start, end, duration);
  if (card && ObjectPoolManager::Instance)
    ObjectPoolManager::Instance->ReturnToPool(card->gameObject(), ObjectPoolTag::SentencePrefab);
}

}  // namespace ScenesScripts::SentenceBallScene::Controllers
