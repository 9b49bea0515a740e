/*
 * Takes the level's words from static data and passes them straight to the caller's callback,
 * which runs before the method returns. With an empty callback nothing is loaded.
 */
#include "quiz/word_scan/word_scan_load_data_manager.h"

#include "words/list_utils.h"
#include "words/public_word_data_utils.h"

namespace ScenesScripts::WordScanScene::Manager {

using ScenesScripts::Public::PublicWordDataUtils;

void WordScanLoadDataManager::LoadWordDataNotExtract(const WordsCallback& callback) {
  if (callback) callback(PublicWordDataUtils::LoadWordDataFromStaticData());
}

void WordScanLoadDataManager::LoadWordData(const WordsCallback& callback) {
  if (callback) callback(Tools::ListUtils::ExtractData(PublicWordDataUtils::LoadWordDataFromStaticData(), 10));
}

}  // namespace ScenesScripts::WordScanScene::Manager
