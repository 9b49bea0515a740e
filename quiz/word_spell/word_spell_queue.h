#pragma once
// The words still to spell, first entry on show. An answered word leaves the queue; a
// wrong one comes back at its end as a copy, so the quiz ends only once every word
// has been spelt right after its last wrong answer. Progress counts the quiz's word
// records with no entry left in the queue: each entry remembers the record it came
// from, so two records with the same text count as two words.
#include <vector>

#include "quiz/word_spell/word_spell_answer_word_data.h"

namespace ScenesScripts::WordSpellScene::Data {

class WordSpellQueue {
 public:
  struct Entry {
    WordSpellAnswerWordDataPtr word;
    int source = -1;  // index of the quiz word it stands for
  };

  // One entry per word (each a copy), in the words' order.
  void Reset(const std::vector<WordSpellAnswerWordDataPtr>& words);

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }
  // The word on show, or null when the queue is empty.
  WordSpellAnswerWordDataPtr Front() const;

  // The answer to `word` (an entry of this queue): it leaves the queue; a wrong one
  // comes back as `copies` copies at the end.
  void Answer(const WordSpellAnswerWordDataPtr& word, bool right, int copies = 1);
  // Copies of `word` inserted at distinct positions drawn from n to n + 9 (n = the
  // queue's length), each limited to the current length: every one goes to the end.
  void InsertErrorCopies(const WordSpellAnswerWordDataPtr& word, int copies);

  // Words of the quiz answered for good.
  int CurrentNum() const;

 private:
  int SourceOf(const WordSpellAnswerWordDataPtr& word) const;
  void InsertCopies(const Entry& target, int copies);
  std::vector<Entry> entries_;
  int wordCount_ = 0;
};

}  // namespace ScenesScripts::WordSpellScene::Data
