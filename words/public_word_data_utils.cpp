/*
 * Turns level elements or a JSON word list into lists of word records. Both loaders read
 * SceneData's static fields, so the level data or the folder names have to be set before the call.
 * The element path returns a plain list, empty when there is no level. The JSON path returns an
 * optional: a resource that cannot be loaded or decoded is logged and gives nullopt, which a
 * caller can tell from a list with no words.
 */
#include "words/public_word_data_utils.h"

#include <string>

#include "engine/resources/resources.h"
#include "service/json/json_codec.h"
#include "shell/log/log_manager.h"
#include "shell/scene/scene_data.h"
#include "words/element_word_fields.h"

namespace ScenesScripts::Public {

using ScenesScripts::PublicServer::Element;
using ScenesScripts::PublicServer::ElementPtr;
using ToolsProject::SceneData;

namespace {

// The shared copy runs first, so the assignments after it win for any field that both set.
PublicWordDataPtr FromElement(const Element& element) {
  auto word = std::make_shared<PublicWordData>();
  CopyElementWordFields(element, *word);
  word->sentence1 = element.sentence1;
  word->voiceSentence1 = element.voiceSentence1;
  word->sentence1Zh = element.sentence1Zh;
  word->voiceSentence1Zh = element.voiceSentence1Zh;
  word->sentence2 = element.sentence2;
  word->voiceSentence2 = element.voiceSentence2;
  word->sentence2Zh = element.sentence2Zh;
  word->voiceSentence2Zh = element.voiceSentence2Zh;
  word->rootsAffixes = element.rootsAffixes;
  return word;
}

}  // namespace

// Positions are kept, so words[i] belongs to elements[i]: {a, null, b} gives three records here,
// while ParseWordList would drop the null and give two.
PublicWordDataVector PublicWordDataUtils::FromElements(const std::vector<ElementPtr>& elements) {
  PublicWordDataVector words;
  words.reserve(elements.size());
  // A null entry (JSON null in the reply) is an element with every field missing.
  for (const auto& element : elements) words.push_back(FromElement(element ? *element : Element{}));
  return words;
}

PublicWordDataVector PublicWordDataUtils::LoadWordDataFromStaticData() {
  if (!SceneData::LevelData) return {};
  return FromElements(SceneData::LevelData->elements);
}

std::optional<PublicWordDataVector> PublicWordDataUtils::ParseWordList(std::string_view text) {
  try {
    auto words = ScenesScripts::PublicServer::FromJson<PublicWordDataList>(text).word_list;
    std::erase(words, nullptr);  // a null entry holds no word
    return words;
  } catch (const ScenesScripts::PublicServer::JsonDecodeError& error) {
    // Decode errors end here; any other exception type passes on to the caller.
    Tools::LogManager::LogError(std::string("Failed to parse words.json: ") + error.what());
    return std::nullopt;
  }
}

std::optional<PublicWordDataVector> PublicWordDataUtils::LoadWordDataFromJson() {
  const std::string path = "Data/" + SceneData::bookFolderName + "/" + SceneData::unitFolderName + "/word_list";
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    Tools::LogManager::LogError("Failed to load words.json!");
    return std::nullopt;
  }
  return ParseWordList(*text);
}

}  // namespace ScenesScripts::Public
