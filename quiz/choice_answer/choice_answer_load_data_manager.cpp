/*
 * Loads the level's words, shuffles them and hands them to the callback before LoadWordData
 * returns. The vector is local, so a callback that needs it later must copy it.
 */
#include "quiz/choice_answer/choice_answer_load_data_manager.h"

#include "words/list_utils.h"
#include "words/public_word_data_utils.h"

namespace ScenesScripts::ChoiceAnswerScene::Manager {

void ChoiceAnswerLoadDataManager::LoadWordData(
    const std::function<void(const ScenesScripts::Public::PublicWordDataVector&)>& callback) {
  auto words = ScenesScripts::Public::PublicWordDataUtils::LoadWordDataFromStaticData();
  Tools::ListUtils::Shuffle(words);
  if (callback) callback(words);
}

}  // namespace ScenesScripts::ChoiceAnswerScene::Manager
