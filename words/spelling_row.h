#pragma once
// A word being spelled from tiles: the row of blanks and the tiles offered for it,
// without any widgets. Tiles are addressed by index (two tiles may show the same
// piece); each filled blank remembers the tile that filled it. Shared by every game
// that rebuilds a word from pieces (the spelling quiz, the card game's spelling
// question, the sentence ball game), whose widgets only draw this state.
//
//   auto row = Tools::SpellingRow::ForWord("ice cream", SceneData::IsSentence);
//   row.Pick(2);            // tile 2 into the first empty blank
//   row.Text();             // "ce __  __" style display text
//   row.DeleteLast();       // empties the last filled blank, returns its tile
//   row.IsRight();          // judged once confirmed; a gap is wrong
#include <string>
#include <string_view>
#include <vector>

#include "words/word_letter_data.h"

namespace Tools {

class SpellingRow {
 public:
  using Row = ScenesScripts::Public::WordLetterDataList;
  static constexpr int None = -1;

  struct Tile {
    std::string text;
    bool picked = false;
  };

  SpellingRow() = default;
  // A row and its tiles as given (tests, and games that deal their own tiles).
  SpellingRow(Row blanks, std::vector<std::string> tiles);
  // The shared pipeline: the word's pieces (letters, syllables or phrase parts) as
  // blanks, and as tiles the pieces the player must place plus 3 or 4 wrong ones,
  // shuffled (none are added in sentence mode).
  static SpellingRow ForWord(std::string_view word, bool isSentence);

  const Row& blanks() const { return blanks_; }
  const std::vector<Tile>& tiles() const { return tiles_; }
  int TileCount() const { return static_cast<int>(tiles_.size()); }
  // The tile that filled blank `blank`, or None.
  int TileOfBlank(int blank) const;

  // Tile `tile` into the first empty blank (row order). Returns that blank's index, or
  // None when the tile is already picked, out of range, or no blank is empty.
  int Pick(int tile);
  // Takes tile `tile` back: the blank it filled is emptied. Returns that blank's
  // index, or None when the tile filled none.
  int Free(int tile);
  // Empties the last filled open blank (neither a space nor given) and frees its tile.
  // Returns the tile's index, or None when nothing was filled.
  int DeleteLast();
  // Empties every open blank and frees every tile.
  void Clear();

  // Some open blank is filled (what the delete and confirm buttons need).
  bool IsAnyFilled() const;
  // Every blank is filled: only picked tiles can still be tapped (to take them back).
  bool AreAllFilled() const;
  // Whether tapping the tile does anything now.
  bool CanTap(int tile) const;
  // Every blank holds its own piece; a row with a gap is wrong.
  bool IsRight() const;
  // The row as shown: filled pieces, "_" or "__" for empty blanks.
  std::string Text() const;
  // The word as it should read (every blank's right piece).
  std::string RightText() const;

  // The tiles dealt into lines by the shared rule, as tile indexes: all in the first
  // line under 6 tiles, else alternating between two.
  std::vector<std::vector<int>> TilePiles() const;

 private:
  bool IsTile(int tile) const { return tile >= 0 && tile < TileCount(); }
  Row blanks_;
  std::vector<Tile> tiles_;
  std::vector<int> blankTile_;  // per blank: the tile that filled it, or None
};

}  // namespace Tools
