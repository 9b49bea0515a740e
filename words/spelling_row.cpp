/*
 * Keeps a row of blanks and its tiles in step while a word is spelled. Each placement is held
 * twice, as the tile's index in blankTile_ and as the tile's picked flag, so Pick, Free,
 * DeleteLast and Clear update both together with the blank's own fill state. Blanks are held by
 * shared pointer, so a copied row shares them with its source but has its own tiles and
 * blankTile_.
 */
#include "words/spelling_row.h"

#include <algorithm>
#include <utility>

#include "words/answer_question_spell_utils.h"
#include "words/word_splitter_utils.h"

namespace Tools {


// blankTile_ is sized from the member blanks_, which is declared and so initialized first; the
// parameter has already been moved from.
SpellingRow::SpellingRow(Row blanks, std::vector<std::string> tiles)
    : blanks_(std::move(blanks)), blankTile_(blanks_.size(), None) {
  tiles_.reserve(tiles.size());
  for (auto& text : tiles) tiles_.push_back({std::move(text), false});
}

SpellingRow SpellingRow::ForWord(std::string_view word, bool isSentence) {
  const auto [isPhrase, pieces] = WordSplitterUtils::GetWordLetters(word, isSentence);
  Row blanks = WordSplitterUtils::CreateWordLetterDataList(isPhrase, pieces, isSentence);
  // Tiles are derived from the blanks, not from the pieces, so spaces and given pieces get no
  // tile. This has to happen before blanks is moved away.
  auto tiles = WordSplitterUtils::GetWordWithExtraLetters(WordSplitterUtils::GetNeedFillWordLetters(blanks), isSentence);
  return SpellingRow(std::move(blanks), std::move(tiles));
}

int SpellingRow::TileOfBlank(int blank) const {
  return blank >= 0 && blank < static_cast<int>(blankTile_.size()) ? blankTile_[blank] : None;
}

int SpellingRow::Pick(int tile) {
  if (!IsTile(tile) || tiles_[tile].picked) return None;
  for (std::size_t i = 0; i < blanks_.size(); ++i) {
    auto& blank = *blanks_[i];
    // Spaces and given blanks start filled and are passed over. With blank 0 given and 1 and 2
    // empty, Pick(2) returns 1 and leaves blankTile_ as {-1, 2, -1}.
    if (blank.isFill) continue;
    blank.isFill = true;
    blank.fillLetter = tiles_[tile].text;
    blankTile_[i] = tile;
    tiles_[tile].picked = true;
    return static_cast<int>(i);
  }
  return None;
}

int SpellingRow::Free(int tile) {
  if (!IsTile(tile)) return None;
  tiles_[tile].picked = false;
  for (std::size_t i = 0; i < blanks_.size(); ++i) {
    if (blankTile_[i] != tile) continue;
    blanks_[i]->isFill = false;
    blanks_[i]->fillLetter.clear();
    blankTile_[i] = None;
    return static_cast<int>(i);
  }
  return None;
}

int SpellingRow::DeleteLast() {
  auto emptied = AnswerQuestionSpellUtils::SetLastFilledToFalse(blanks_);
  if (!emptied) return None;
  // Compares pointers, not letters, so a repeated letter cannot match the wrong blank.
  const auto at = std::find(blanks_.begin(), blanks_.end(), emptied) - blanks_.begin();
  const int tile = blankTile_[at];
  blankTile_[at] = None;
  // A blank that was not filled through Pick has None here, and the check keeps -1 from indexing
  // tiles_.
  if (IsTile(tile)) tiles_[tile].picked = false;
  return tile;
}

void SpellingRow::Clear() {
  AnswerQuestionSpellUtils::CheckAndSetClearFilled(blanks_);
  std::fill(blankTile_.begin(), blankTile_.end(), None);
  for (auto& tile : tiles_) tile.picked = false;
}

bool SpellingRow::IsAnyFilled() const { return AnswerQuestionSpellUtils::IsAnyFilled(blanks_); }

bool SpellingRow::AreAllFilled() const { return AnswerQuestionSpellUtils::AreAllFilled(blanks_); }

bool SpellingRow::CanTap(int tile) const { return IsTile(tile) && (tiles_[tile].picked || !AreAllFilled()); }

bool SpellingRow::IsRight() const { return AnswerQuestionSpellUtils::CheckAnswerRightOrNot(blanks_); }

std::string SpellingRow::Text() const { return AnswerQuestionSpellUtils::GenerateOutput(blanks_); }

std::string SpellingRow::RightText() const {
  std::string text;
  for (const auto& blank : blanks_) text += blank->rightLetter;
  return text;
}

std::vector<std::vector<int>> SpellingRow::TilePiles() const {
  // Deal the indexes by the shared rule, so equal pieces stay distinct tiles.
  std::vector<std::string> indexes;
  indexes.reserve(tiles_.size());
  for (int i = 0; i < TileCount(); ++i) indexes.push_back(std::to_string(i));
  std::vector<std::vector<int>> piles;
  // Six tiles go in as "0" to "5" and are split into 0, 2, 4 and 1, 3, 5.
  for (const auto& pile : AnswerQuestionSpellUtils::SplitLettersIntoPiles(indexes)) {
    std::vector<int>& dealt = piles.emplace_back();
    for (const auto& index : pile) dealt.push_back(std::stoi(index));
  }
  return piles;
}

}  // namespace Tools
