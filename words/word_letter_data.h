#pragma once
// One blank (letter, syllable, phrase piece or space) of a word being spelled. A row
// of blanks is shared by the game's tiles and its checks, so blanks are held by
// shared pointer and changed in place.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

// The tiles that can fill a blank. Only the game that owns the row sets its own
// reference; it is a weak handle, so a tile destroyed with its scene reads as none.
namespace ItemScripts::WordQuimble { class WordQuimbleLetterPanelScript; }
namespace ItemScripts::WordSpell { class WordSpellLetterPanelScript; }
namespace ItemScripts::SentenceBall { class WordBallScript; }

namespace ScenesScripts::Public {

struct WordLetterData {
  int index = -1;  // position of the piece in the word, from 0
  bool isFill = false;
  std::string rightLetter;  // the piece that belongs here
  std::string fillLetter;   // the piece the player put here ("" while empty)
  bool isPhrase = false;    // pieces are syllables or phrase parts (drawn as "__")
  engine::Ref<ItemScripts::WordQuimble::WordQuimbleLetterPanelScript> WordQuimbleLetterPanelScript;
  engine::Ref<ItemScripts::WordSpell::WordSpellLetterPanelScript> wordSpellLetterPanelScript;
  engine::Ref<ItemScripts::SentenceBall::WordBallScript> wordBallScript;
  bool isSpace = false;   // a space between the words of a phrase: filled from the start
  bool isStable = false;  // given (pre-filled and locked) rather than asked

  bool isRight() const { return rightLetter == fillLetter; }
};

using WordLetterDataPtr = std::shared_ptr<WordLetterData>;
using WordLetterDataList = std::vector<WordLetterDataPtr>;

}  // namespace ScenesScripts::Public
