/*
 * Reads the local word list and passes a shuffled selection on, or reports that there is none, all
 * before LoadWordData returns.
 */
#include "games/sentence_ball/word_ball_load_data_manager.h"

#include "words/list_utils.h"
#include "words/public_word_data_utils.h"

namespace ScenesScripts::SentenceBallScene::Manager {

Public::PublicWordDataVector WordBallLoadDataManager::PickGameWords(const Public::PublicWordDataVector& words) {
  Public::PublicWordDataVector picked = Tools::ListUtils::ExtractData(words, WordsPerGame);
  Tools::ListUtils::Shuffle(picked);
  return picked;
}

void WordBallLoadDataManager::LoadWordData(const WordsCallback& callback, const std::function<void()>& onMissing) {
  const auto words = Public::PublicWordDataUtils::LoadWordDataFromJson();
  // Only a failed load counts as missing; a list that loads but holds no words still goes to
  // callback, which has to deal with it.
  if (!words) {
    if (onMissing) onMissing();
    return;
  }
  if (callback) callback(PickGameWords(*words));
}

}  // namespace ScenesScripts::SentenceBallScene::Manager
