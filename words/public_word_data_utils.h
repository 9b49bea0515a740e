#pragma once
// Builds the general word records: from the current level's elements, or from the
// local word-list resource of the hand-off record's book and unit folders.
#include <optional>
#include <string_view>
#include <vector>

#include "service/messages/level_records.h"
#include "words/public_word_data.h"

namespace ScenesScripts::Public {

struct PublicWordDataUtils {
  // One fresh record per element of SceneData::LevelData, in order; empty when the
  // level has no elements.
  static PublicWordDataVector LoadWordDataFromStaticData();
  static PublicWordDataVector FromElements(const std::vector<ScenesScripts::PublicServer::ElementPtr>& elements);

  // "Data/<bookFolderName>/<unitFolderName>/word_list"; nothing when the resource is
  // missing (logged) or does not hold a word list.
  static std::optional<PublicWordDataVector> LoadWordDataFromJson();
  static std::optional<PublicWordDataVector> ParseWordList(std::string_view text);
};

}  // namespace ScenesScripts::Public
