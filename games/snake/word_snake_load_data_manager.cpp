/*
 * Shuffles a local list of the words and hands it to the callback before LoadWordData returns; an
 * empty list is handed over too.
 */
#include "games/snake/word_snake_load_data_manager.h"

#include "words/list_utils.h"
#include "words/public_word_data_utils.h"

namespace ScenesScripts::WordSnakeScene::Manager {

void WordSnakeLoadDataManager::LoadWordData(
    const std::function<void(const Public::PublicWordDataVector&)>& wordDataCallback) {
  auto words = Public::PublicWordDataUtils::LoadWordDataFromStaticData();
  Tools::ListUtils::Shuffle(words);
  if (wordDataCallback) wordDataCallback(words);
}

}  // namespace ScenesScripts::WordSnakeScene::Manager
