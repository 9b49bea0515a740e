/*
 * Turns level elements into a dealt board in one chain: records, a draw of words, two sides for
 * each word, copies, shuffle, deal. The sides are marked before the copying, so each copy already
 * knows which side it is. No state is kept between calls, and a deal that does not fit is reported
 * through the error string.
 */
#include "games/pairs/data/collision_deck.h"

#include "words/list_utils.h"
#include "words/element_word_fields.h"

namespace ScenesScripts::WordClisionGameScene::Data {

using Tools::ListUtils;

CollisionWordDataVector CollisionDeck::LoadWordDataFromStaticData(const std::vector<PublicServer::ElementPtr>& elements) {
  CollisionWordDataVector words;
  words.reserve(elements.size());
  for (const PublicServer::ElementPtr& element : elements) {
    // Null elements are skipped, so the result can be shorter than the input.
    if (!element) continue;
    auto word = std::make_shared<CollisionWordData>();
    Public::CopyElementWordFields(*element, *word);
    words.push_back(std::move(word));
  }
  return words;
}

CollisionWordDataVector CollisionDeck::GetWordOrMeaningDataList(const CollisionWordDataVector& collisionWordDatas) {
  CollisionWordDataVector sides = ListUtils::DeepCopy(collisionWordDatas);
  for (auto& side : sides) side->isWordOrMeaning = true;
  // A second deep copy is needed because the side flag lives in the record: with shared records,
  // this loop would turn the word sides into meanings too.
  CollisionWordDataVector meanings = ListUtils::DeepCopy(collisionWordDatas);
  for (auto& side : meanings) side->isWordOrMeaning = false;
  sides.insert(sides.end(), meanings.begin(), meanings.end());
  return sides;
}

CollisionWordDataVector CollisionDeck::CopyDataList(const CollisionWordDataVector& collisionWordDataList) {
  return ListUtils::Expand(collisionWordDataList, copyNum);
}

std::optional<ClisionBoard> CollisionDeck::LoadAllData(const std::vector<PublicServer::ElementPtr>& elements,
                                                       std::string& error) {
  // Ten words give 20 sides and, copied twice, 40 cards, which exactly fill the 5 x 8 board. An
  // eleventh word would make 44 and the deal would fail, so these constants must change together.
  const CollisionWordDataVector chosen = ListUtils::ExtractData(LoadWordDataFromStaticData(elements), numberToExtract);
  CollisionWordDataVector deck = CopyDataList(GetWordOrMeaningDataList(chosen));
  ListUtils::Shuffle(deck);
  return ClisionBoard::ConvertListToArray(deck, rows, cols, error);
}

}  // namespace ScenesScripts::WordClisionGameScene::Data
