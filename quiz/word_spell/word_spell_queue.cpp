/*
 * Fills the queue with clones, so its entries are separate objects from the caller's words, and
 * puts wrongly answered words back.
 */
#include "quiz/word_spell/word_spell_queue.h"

#include <algorithm>
#include <set>

#include "words/list_utils.h"

namespace ScenesScripts::WordSpellScene::Data {

void WordSpellQueue::Reset(const std::vector<WordSpellAnswerWordDataPtr>& words) {
  std::vector<WordSpellAnswerWordDataPtr> copies;
  copies.reserve(words.size());
  for (const auto& word : words) copies.push_back(word ? word->Clone() : nullptr);
  AnswerQueue::Reset(copies);
}

void WordSpellQueue::Answer(const WordSpellAnswerWordDataPtr& word, bool right, int copies) {
  const auto answered = Remove(word);
  if (answered && !right) InsertCopies(*answered, copies);
}

void WordSpellQueue::InsertErrorCopies(const WordSpellAnswerWordDataPtr& word, int copies) {
  if (word) InsertCopies({word, SourceOf(word)}, copies);
}

void WordSpellQueue::InsertCopies(const Entry& target, int copies) {
  const int n = static_cast<int>(size());
  std::set<int> positions;
  // The set drops repeated draws, and n to n + 9 holds ten distinct values, so asking for more
  // than ten would loop forever. Negative counts insert nothing.
  while (static_cast<int>(positions.size()) < std::clamp(copies, 0, 10))
    positions.insert(Tools::ListUtils::Range(n, n + 9));
  for (int position : positions) InsertCopy(position, target);
}

}  // namespace ScenesScripts::WordSpellScene::Data
