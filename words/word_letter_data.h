#pragma once
// One blank (letter, syllable, phrase piece or space) of a word being spelled. A row
// of blanks is shared by the game's tiles and its checks, so blanks are held by
// shared pointer and changed in place.
#include <memory>
#include <string>
#include <vector>

// The tiles that can fill a blank. Only the game that owns the row sets its own
// reference; the blank does not own the tile (the tile's scene does).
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
  ItemScripts::WordQuimble::WordQuimbleLetterPanelScript* WordQuimbleLetterPanelScript = nullptr;
  ItemScripts::WordSpell::WordSpellLetterPanelScript* wordSpellLetterPanelScript = nullptr;
  ItemScripts::SentenceBall::WordBallScript* wordBallScript = nullptr;
  bool isSpace = false;   // a space between the words of a phrase: filled from the start
  bool isStable = false;  // given (pre-filled and locked) rather than asked

  bool isRight() const { return rightLetter == fillLetter; }
};

using WordLetterDataPtr = std::shared_ptr<WordLetterData>;
using WordLetterDataList = std::vector<WordLetterDataPtr>;

}  // namespace ScenesScripts::Public
