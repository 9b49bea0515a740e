#include "quiz/word_spell/word_spell_queue.h"

#include <algorithm>
#include <set>

#include "words/list_utils.h"

namespace ScenesScripts::WordSpellScene::Data {

void WordSpellQueue::Reset(const std::vector<WordSpellAnswerWordDataPtr>& words) {
  entries_.clear();
  wordCount_ = static_cast<int>(words.size());
  for (int i = 0; i < wordCount_; ++i)
    if (words[i]) entries_.push_back({words[i]->Clone(), i});
}

WordSpellAnswerWordDataPtr WordSpellQueue::Front() const { return entries_.empty() ? nullptr : entries_.front().word; }

int WordSpellQueue::SourceOf(const WordSpellAnswerWordDataPtr& word) const {
  for (const auto& entry : entries_)
    if (entry.word == word) return entry.source;
  return -1;
}

void WordSpellQueue::Answer(const WordSpellAnswerWordDataPtr& word, bool right, int copies) {
  const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.word == word; });
  if (at == entries_.end()) return;
  const Entry answered = *at;
  entries_.erase(at);
  if (!right) InsertCopies(answered, copies);
}

void WordSpellQueue::InsertErrorCopies(const WordSpellAnswerWordDataPtr& word, int copies) {
  if (word) InsertCopies({word, SourceOf(word)}, copies);
}

void WordSpellQueue::InsertCopies(const Entry& target, int copies) {
  const int n = static_cast<int>(entries_.size());
  std::set<int> positions;
  while (static_cast<int>(positions.size()) < std::clamp(copies, 0, 10))
    positions.insert(Tools::ListUtils::Range(n, n + 9));
  for (int position : positions) {
    const int at = std::min(position, static_cast<int>(entries_.size()));
    entries_.insert(entries_.begin() + at, Entry{target.word->Clone(), target.source});
  }
}

int WordSpellQueue::CurrentNum() const {
  std::set<int> left;
  for (const auto& entry : entries_) left.insert(entry.source);
  return wordCount_ - static_cast<int>(left.size());
}

}  // namespace ScenesScripts::WordSpellScene::Data
