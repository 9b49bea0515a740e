#pragma once
// The sample content read from the JSON files of a content folder: the book tree, level
// word lists, the word bank, games, players, avatars and the info pages. Read once at
// start; immutable afterwards, so it is shared by all request threads without locks.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content {

struct WordEntry {
  std::string en;
  std::string meaningZhEasy;
  std::string meaningZh;
  std::string pronunciation;
  std::string partOfSpeech;
  std::string sentence1, sentence1Zh, sentence2, sentence2Zh;
  std::string rootsAffixes;
  std::string emoji;  // twemoji file name without ".svg"; "" draws a word card
  std::vector<std::string> tear;
  int elementType = 1;  // 1 word, 2 phrase
  // Where its media live: <folder>/<unitFolder>/..., and its number in that unit.
  std::string folder, unitFolder;
  int position = 0;
};

struct BookEntry;

struct LevelEntry {
  std::string id, name, unit;
  int targetGems = 0;
  std::vector<const WordEntry*> words;
  const BookEntry* book = nullptr;
  int index = 0;  // position in the book, 0 = first
};

struct BookEntry {
  std::string id, name, folder;
  std::vector<LevelEntry> levels;
  int WordCount() const;
};

struct EditionEntry {
  std::string id, name;
  std::vector<BookEntry> books;
};

struct SectionEntry {
  std::string id, name;
  std::vector<EditionEntry> editions;
};

struct GameEntry {
  std::string id, name, code;
};

struct AvatarEntry {
  std::string file, emoji, background;
};

struct PlayerEntry {
  std::string name, avatarFile;
};

struct PageEntry {
  std::string code, file, title, html;
};

class Catalogue {
 public:
  // Reads catalogue.json, words.json, players.json and common.json from `dir`.
  // Throws std::runtime_error naming the file and the fault.
  static std::unique_ptr<Catalogue> Load(const std::string& dir);

  const std::vector<SectionEntry>& sections() const { return sections_; }
  const std::vector<GameEntry>& games() const { return games_; }
  const std::vector<AvatarEntry>& avatars() const { return avatars_; }
  const std::vector<PlayerEntry>& players() const { return players_; }
  const std::vector<WordEntry>& words() const { return words_; }
  const std::vector<PageEntry>& pages() const { return pages_; }
  const std::string& contact() const { return contact_; }

  const BookEntry* FindBook(const std::string& id) const;
  const LevelEntry* FindLevel(const std::string& id) const;
  const GameEntry* FindGame(const std::string& id) const;
  const AvatarEntry* FindAvatar(const std::string& file) const;
  const PageEntry* FindPageByCode(const std::string& code) const;
  const PageEntry* FindPageByFile(const std::string& file) const;

 private:
  Catalogue() = default;
  std::vector<SectionEntry> sections_;
  std::vector<GameEntry> games_;
  std::vector<AvatarEntry> avatars_;
  std::vector<PlayerEntry> players_;
  std::vector<WordEntry> words_;
  std::vector<PageEntry> pages_;
  std::string contact_;
  std::map<std::string, const BookEntry*> books_by_id_;
  std::map<std::string, const LevelEntry*> levels_by_id_;
};

// Paths below the media root ("/data/" on the wire). Spaces in words become "_".
std::string FileStem(const std::string& word);
std::string WordAudioPath(const WordEntry& word, bool chinese);
// `sentence` is 1 or 2; sentence 1 of the unit's n-th word is segment n, sentence 2 is n + 50.
int SentenceSegment(const WordEntry& word, int sentence);
std::string SentenceAudioPath(const WordEntry& word, int sentence, bool chinese);
std::string SegmentAudioPath(const std::string& folder, const std::string& unitFolder, int segment, bool chinese);
std::string WordImagePath(const WordEntry& word);
std::string AvatarPath(const std::string& file);

}  // namespace content
