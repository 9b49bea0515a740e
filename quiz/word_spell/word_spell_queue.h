#pragma once
// The words still to spell, first entry on show. An answered word leaves the queue; a
// wrong one comes back at its end as a copy, so the quiz ends only once every word
// has been spelt right after its last wrong answer. Progress counts the quiz's word
// records with no entry left (the shared answer queue).
#include <vector>

#include "quiz/word_spell/word_spell_answer_word_data.h"
#include "words/answer_queue.h"

namespace ScenesScripts::WordSpellScene::Data {

class WordSpellQueue : public Tools::AnswerQueue<WordSpellAnswerWordData> {
 public:
  // One entry per word (each a copy), in the words' order.
  void Reset(const std::vector<WordSpellAnswerWordDataPtr>& words);

  // The answer to `word` (an entry of this queue): it leaves the queue; a wrong one
  // comes back as `copies` copies at the end.
  void Answer(const WordSpellAnswerWordDataPtr& word, bool right, int copies = 1);
  // Copies of `word` inserted at distinct positions drawn from n to n + 9 (n = the
  // queue's length), each limited to the current length: every one goes to the end.
  void InsertErrorCopies(const WordSpellAnswerWordDataPtr& word, int copies);

 private:
  void InsertCopies(const Entry& target, int copies);
};

}  // namespace ScenesScripts::WordSpellScene::Data
