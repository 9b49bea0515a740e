/*
 * Cuts words and phrases into pieces for spelling games, and builds the row of blanks and the
 * tiles that go with them. GetWordLetters chooses the cut, CreateWordLetterDataList turns the
 * pieces into blanks, GetNeedFillWordLetters lists the pieces still to be placed, and
 * GetWordWithExtraLetters mixes pieces with wrong ones. All cutting works on whole UTF-8
 * characters, and random choices come from the shared ListUtils generator, so the order of draws
 * affects what a fixed seed produces.
 */
#include "words/word_splitter_utils.h"

#include <algorithm>

#include "words/list_utils.h"

namespace Tools {

using ScenesScripts::Public::WordLetterData;
using ScenesScripts::Public::WordLetterDataList;

const std::array<std::string_view, 26> WordSplitterUtils::prepositions = {
    "in",     "on",      "at",     "by",   "with",  "about",   "against", "between", "into",
    "through", "during", "before", "after", "above", "below",  "to",      "from",    "up",
    "down",   "over",    "under",  "again", "further", "then", "once",    "for"};

namespace {

// Cut UTF-8 text into one string per code point, so that a non-ASCII character is
// never split into bytes. A stray byte stays a piece of its own.
std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 0x41 starts one byte, 0xC3 two, 0xE4 three
    // and 0xF0 four. Anything else counts as a single byte.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                         : (lead >> 3) == 0x1E ? 4 : 1;
    for (std::size_t k = 1; k < length; ++k) {
      // A sequence that is cut short or broken yields only its first byte, and scanning resumes at
      // the next one. No byte is lost, so the pieces joined together always equal the input.
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        length = 1;
        break;
      }
    }
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// The size test makes every multi-byte character a non-vowel, so "é" counts as a consonant here,
// as does "y".
bool IsVowel(const std::string& character) {
  return character.size() == 1 && std::string_view("aeiouAEIOU").find(character[0]) != std::string_view::npos;
}

bool IsLowerVowel(const std::string& character) {
  return character.size() == 1 && WordSplitterUtils::vowels.find(character[0]) != std::string_view::npos;
}

std::string RandomLetterOf(std::string_view letters) {
  return std::string(1, letters[ListUtils::Range(0, static_cast<int>(letters.size()) - 1)]);
}

template <class T>
const T& PickOne(const std::vector<T>& list) {
  // The list must not be empty: Range(0, -1) returns 0, which would then index past the end.
  return list[ListUtils::Range(0, static_cast<int>(list.size()) - 1)];
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool IsPreposition(const std::string& piece) {
  return std::find(WordSplitterUtils::prepositions.begin(), WordSplitterUtils::prepositions.end(),
                   piece) != WordSplitterUtils::prepositions.end();
}

// One wrong version of `source`: one character changed (vowel for a lower-case vowel,
// consonant otherwise), or any letter for a piece of at most one character.
std::string MakeCandidate(const std::string& source) {
  // The drawn letter can equal the one it replaces, so the result may be the source itself; the
  // caller has to compare and retry.
  auto characters = SplitCharacters(source);
  if (characters.size() <= 1) return RandomLetterOf(WordSplitterUtils::alphabet);
  const int position = ListUtils::Range(0, static_cast<int>(characters.size()) - 1);
  characters[position] = IsLowerVowel(characters[position])
                             ? RandomLetterOf(WordSplitterUtils::vowels)
                             : RandomLetterOf(WordSplitterUtils::consonants);
  std::string candidate;
  for (const auto& c : characters) candidate += c;
  return candidate;
}

// Candidates are retried until one is new. Short pieces whose every variant is already
// a correct piece could otherwise loop for ever; such an attempt then adds nothing.
constexpr int kMaxCandidateTries = 1000;

}  // namespace

WordSplitterUtils::Pieces WordSplitterUtils::GetWordLettersByLetter(std::string_view word) {
  return SplitCharacters(word);
}

// The syllable pattern, applied left to right: leading non-vowels, a run of vowels,
// then either every remaining non-vowel when no vowel follows, or one non-vowel when
// another non-vowel comes after it.
WordSplitterUtils::Pieces WordSplitterUtils::GetWordLettersBySyllable(std::string_view word) {
  // "window" gives "win" and "dow": two non-vowels follow the "i", so the first closes the
  // syllable. "banana" gives "ba", "na", "na", because a single non-vowel between vowels opens the
  // next one.
  const auto chars = SplitCharacters(word);
  const std::size_t n = chars.size();
  Pieces syllables;
  std::size_t start = 0;
  while (start < n) {
    std::size_t i = start;
    while (i < n && !IsVowel(chars[i])) ++i;
    // This can only happen on the first pass, since a later pass starts only while a vowel is
    // still ahead. No trailing letters are dropped.
    if (i == n) break;  // no vowel left: no further match
    while (i < n && IsVowel(chars[i])) ++i;
    // Looks ahead for the next vowel without moving i; when there is none, the rest of the word
    // joins this syllable.
    std::size_t j = i;
    while (j < n && !IsVowel(chars[j])) ++j;
    if (j == n)
      i = n;
    else if (i + 1 < n && !IsVowel(chars[i]) && !IsVowel(chars[i + 1]))
      ++i;
    std::string syllable;
    for (std::size_t k = start; k < i; ++k) syllable += chars[k];
    syllables.push_back(std::move(syllable));
    start = i;
  }
  // A word without vowels, such as "rhythm", stays in one piece.
  if (syllables.empty() && !word.empty()) syllables.emplace_back(word);
  return syllables;
}

// "ice cream" gives "i", "ce", " ", "cream", or with isSentence "ice", " ", "cream".
WordSplitterUtils::Pieces WordSplitterUtils::GetWordLettersByPhrase(std::string_view word, bool isSentence) {
  if (word.find(' ') == std::string_view::npos) return {std::string(word)};
  Pieces pieces;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = word.find(' ', begin);
    const std::string_view part = word.substr(begin, end == std::string_view::npos ? word.npos : end - begin);
    if (isSentence) {
      pieces.emplace_back(part);
    } else {
      for (auto& syllable : GetWordLettersBySyllable(part)) pieces.push_back(std::move(syllable));
    }
    if (end == std::string_view::npos) break;
    // Spaces stay as pieces of their own, which CreateWordLetterDataList later recognises and
    // marks as filled.
    pieces.emplace_back(" ");
    begin = end + 1;
  }
  return pieces;
}

// The flag is true when the pieces are syllables or phrase parts and false for single letters.
// Length is counted in characters, not bytes: "apple" has five and is cut into letters, "banana"
// has six and is cut into syllables.
std::pair<bool, WordSplitterUtils::Pieces> WordSplitterUtils::GetWordLetters(std::string_view word,
                                                                             bool isSentence) {
  if (word.find(' ') != std::string_view::npos) return {true, GetWordLettersByPhrase(word, isSentence)};
  if (SplitCharacters(word).size() < 6) return {false, GetWordLettersByLetter(word)};
  return {true, GetWordLettersBySyllable(word)};
}

WordSplitterUtils::Pieces WordSplitterUtils::GenerateSyllableDistractors(const Pieces& syllables,
                                                                         int numDistractors) {
  Pieces distractors;
  if (syllables.empty()) return distractors;
  // The cap on attempts guarantees an end, so the result can hold fewer than numDistractors
  // pieces.
  for (int attempt = 0; static_cast<int>(distractors.size()) < numDistractors && attempt < 100; ++attempt) {
    const std::string& source = PickOne(syllables);
    // A preposition is swapped for a drawn preposition, as a changed letter would rarely give a
    // real word.
    if (IsPreposition(source)) {
      distractors.emplace_back(prepositions[ListUtils::Range(0, static_cast<int>(prepositions.size()) - 1)]);
      continue;
    }
    for (int tries = 0; tries < kMaxCandidateTries; ++tries) {
      std::string candidate = MakeCandidate(source);
      // Checked against all the correct pieces, not just the source, so that a changed piece is
      // never also a right one.
      if (candidate != source && !Contains(syllables, candidate)) {
        distractors.push_back(std::move(candidate));
        break;
      }
    }
  }
  return distractors;
}

// Leaves a few random blanks open and fills and locks the others. It changes the blanks in place
// and returns the same list; only positions are sorted, so the row keeps its order.
WordLetterDataList& WordSplitterUtils::SetRandomStabledIndexes(WordLetterDataList& wordLetterDataList) {
  std::vector<std::pair<std::uint32_t, std::size_t>> open;  // (sort key, position)
  for (std::size_t i = 0; i < wordLetterDataList.size(); ++i)
    if (!wordLetterDataList[i]->isSpace) open.emplace_back(0, i);
  // With eight non-space pieces and a draw of 4, four stay open and four are locked. A row of
  // three or fewer keeps them all open.
  const std::size_t keep = std::min<std::size_t>(open.size(), ListUtils::Range(3, 6));
  // Keys are drawn after the count; swapping the two would change which blanks a fixed seed picks.
  for (auto& entry : open) entry.first = ListUtils::SortKey();
  std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = keep; i < open.size(); ++i) {
    WordLetterData& blank = *wordLetterDataList[open[i].second];
    blank.isStable = true;
    blank.fillLetter = blank.rightLetter;
    blank.isFill = true;
  }
  return wordLetterDataList;
}

WordLetterDataList WordSplitterUtils::CreateWordLetterDataList(bool isPhrase, const Pieces& wordLetters,
                                                               bool isSentence) {
  WordLetterDataList row;
  row.reserve(wordLetters.size());
  for (std::size_t i = 0; i < wordLetters.size(); ++i) {
    auto blank = std::make_shared<WordLetterData>();
    blank->index = static_cast<int>(i);
    blank->rightLetter = wordLetters[i];
    blank->isPhrase = isPhrase;
    // A space is filled with its own right piece, so isRight() holds from the start and the player
    // is not asked for it.
    if (wordLetters[i] == " ") {
      blank->isSpace = true;
      blank->isFill = true;
      blank->fillLetter = " ";
    }
    row.push_back(std::move(blank));
  }
  // Has to follow the loop, because the choice relies on isSpace being set on every blank.
  if (isSentence) SetRandomStabledIndexes(row);
  return row;
}

// Locked blanks are left out, so read this after the row is complete. Pieces come in row order,
// with repeats kept.
WordSplitterUtils::Pieces WordSplitterUtils::GetNeedFillWordLetters(const WordLetterDataList& wordLetterDataList) {
  Pieces pieces;
  for (const auto& blank : wordLetterDataList)
    if (!blank->isSpace && !blank->isStable) pieces.push_back(blank->rightLetter);
  return pieces;
}

WordSplitterUtils::Pieces WordSplitterUtils::GetWordWithExtraLetters(const Pieces& wordLetters, bool isSentence) {
  // Drawn even for a sentence, so both modes advance the shared generator; a sentence then gets no
  // wrong pieces.
  int count = ListUtils::Range(3, 4);
  if (isSentence) count = 0;
  Pieces tiles = GenerateSyllableDistractors(wordLetters, count);
  // Repeated pieces stay, since each blank needs its own tile: "ba", "na", "na" with three wrong
  // pieces makes six tiles.
  tiles.insert(tiles.end(), wordLetters.begin(), wordLetters.end());
  ListUtils::Shuffle(tiles);
  return tiles;
}

}  // namespace Tools
