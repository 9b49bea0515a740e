/*
 * Turns the current level's elements into quiz words. The static loader makes new records on each
 * call and keeps level order; LoadWordData shuffles that list, so the level's own order stays
 * untouched.
 */
#include "quiz/word_spell/word_spell_answer_load_data_manager.h"

#include "shell/scene/scene_data.h"
#include "words/element_word_fields.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordSpellScene::Manager {

void WordSpellAnswerLoadDataManager::LoadWordData(const std::function<void(const Words&)>& callback) {
  Words words = LoadWordDataFromStaticData();
  Tools::ListUtils::Shuffle(words);
  if (callback) callback(words);
}

WordSpellAnswerLoadDataManager::Words WordSpellAnswerLoadDataManager::LoadWordDataFromStaticData() {
  Words words;
  const auto& level = ToolsProject::SceneData::LevelData;
  // Without a level the result is an empty list, not an error.
  if (!level) return words;
  for (const auto& element : level->elements) {
    if (!element || element->elementEn.empty()) continue;
    auto word = std::make_shared<Data::WordSpellAnswerWordData>();
    Public::CopyElementWordFields(*element, *word);
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace ScenesScripts::WordSpellScene::Manager
