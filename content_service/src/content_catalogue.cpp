/*
 * Loads four JSON files into one linked catalogue and derives the relative media paths from its
 * entries. Load reads the words first, then the tree of sections, editions, books and levels that
 * points at them, then people and pages, and throws a runtime_error naming the place when its
 * checks fail. The lookups return pointers into the loaded data, or null for something unknown.
 * The path functions at the end give the layout that the media generator writes to.
 */
#include "content_service/src/content_catalogue.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace content {
namespace {

using nlohmann::json;

// Distance between the segment numbers of a word's two sentences. A unit must stay below this many
// words, so first sentences use 1 to 49 and second ones 51 to 99, which never overlap and fit two
// digits.
constexpr int kSecondSentenceOffset = 50;

// Turns a parse error into a runtime_error that carries the path, as the parser's own message
// doesn't say which file it was reading.
json ReadJson(const std::string& dir, const std::string& name) {
  std::string path = dir + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read content file " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return json::parse(ss.str());
  } catch (const json::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

// Treats null like a missing key: an error if required, otherwise "". A value of another type
// throws even when the key is optional, and an empty string passes as present.
std::string Text(const json& obj, const char* key, const std::string& where, bool required = true) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) {
    if (required) throw std::runtime_error(where + ": missing \"" + key + "\"");
    return "";
  }
  if (!it->is_string()) throw std::runtime_error(where + ": \"" + key + "\" must be a string");
  return it->get<std::string>();
}

// Returns a reference into obj, so the parsed document must stay alive while the list is in use.
const json& List(const json& obj, const char* key, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_array()) throw std::runtime_error(where + ": \"" + key + "\" must be a list");
  return *it;
}

// Splits by bytes, which equals letters here because ReadWord lets only ASCII words through; a
// space or hyphen becomes a piece of its own.
std::vector<std::string> Letters(const std::string& word) {
  std::vector<std::string> out;
  for (char c : word) out.emplace_back(1, c);
  return out;
}

// Builds one entry from its JSON object; position is the word's place in its unit counted from 1,
// and later becomes the number of its sentence audio.
WordEntry ReadWord(const json& w, const std::string& folder, const std::string& unit, int position,
                   const std::string& where) {
  // The second alternative is for one-letter words, as the first needs at least two characters.
  // "ice cream" and "Mr." match, "don't" does not. Slashes and underscores are excluded, so a word
  // can't leave its folder and FileStem can't map two different words to one name.
  static const std::regex valid_word("^[A-Za-z][A-Za-z .-]*[A-Za-z.]$|^[A-Za-z]$");
  WordEntry e;
  e.en = Text(w, "elementEn", where);
  // From here on, error messages name the word as well as the unit.
  std::string here = where + " \"" + e.en + "\"";
  if (!std::regex_match(e.en, valid_word)) throw std::runtime_error(here + ": word has characters not allowed in a file name");
  e.meaningZhEasy = Text(w, "meaningZhEasy", here);
  e.meaningZh = Text(w, "meaningZh", here);
  e.pronunciation = Text(w, "pronunciation", here);
  e.partOfSpeech = Text(w, "partOfSpeech", here);
  e.sentence1 = Text(w, "sentence1", here);
  e.sentence1Zh = Text(w, "sentence1Zh", here);
  e.sentence2 = Text(w, "sentence2", here);
  e.sentence2Zh = Text(w, "sentence2Zh", here);
  e.rootsAffixes = Text(w, "rootsAffixes", here, false);
  if (e.rootsAffixes.empty()) e.rootsAffixes = "无";
  e.emoji = Text(w, "emoji", here, false);
  // 1 is a single word and 2 a phrase, told apart by a space alone, so a hyphenated word counts as
  // 1.
  e.elementType = e.en.find(' ') == std::string::npos ? 1 : 2;
  // The split of a word into pieces is optional; entries that aren't strings are skipped, and if
  // none remain the word is split into letters.
  if (auto it = w.find("elementTear"); it != w.end() && it->is_array()) {
    for (const auto& piece : *it)
      if (piece.is_string()) e.tear.push_back(piece.get<std::string>());
  }
  if (e.tear.empty()) e.tear = Letters(e.en);
  e.folder = folder;
  e.unitFolder = unit;
  e.position = position;
  return e;
}

}  // namespace

// Adds up the levels, so a word used in two levels counts twice.
int BookEntry::WordCount() const {
  int n = 0;
  for (const auto& level : levels) n += static_cast<int>(level.words.size());
  return n;
}

// Builds the whole catalogue or throws; a partly filled one is destroyed on the way out. The order
// matters: levels look up words, and players look up avatars.
std::unique_ptr<Catalogue> Catalogue::Load(const std::string& dir) {
  std::unique_ptr<Catalogue> cat(new Catalogue());
  static const std::regex valid_folder("^[a-z0-9_]+$");

  // Word bank, unit by unit.
  json words = ReadJson(dir, "words.json");
  // Holds positions, not pointers, because words_ may move its elements while it is still growing.
  std::map<std::string, std::size_t> word_index;
  for (const auto& unit : List(words, "units", "words.json")) {
    std::string folder = Text(unit, "folder", "words.json unit");
    std::string unit_folder = Text(unit, "unit", "words.json unit");
    std::string where = "words.json " + folder + "/" + unit_folder;
    if (!std::regex_match(folder, valid_folder) || !std::regex_match(unit_folder, valid_folder))
      throw std::runtime_error(where + ": folder names are lowercase letters, digits and _");
    int position = 0;
    for (const auto& w : List(unit, "words", where)) {
      ++position;
      // The 50th word is refused: its first sentence would reach the numbers kept apart for second
      // sentences.
      if (position >= kSecondSentenceOffset) throw std::runtime_error(where + ": too many words in one unit");
      WordEntry e = ReadWord(w, folder, unit_folder, position, where);
      // Words must be unique over all units, since levels refer to them by name alone. The
      // comparison is case-sensitive.
      if (word_index.count(e.en)) throw std::runtime_error(where + ": word \"" + e.en + "\" appears twice");
      word_index[e.en] = cat->words_.size();
      cat->words_.push_back(std::move(e));
    }
  }

  json catalogue = ReadJson(dir, "catalogue.json");
  for (const auto& g : List(catalogue, "games", "catalogue.json")) {
    cat->games_.push_back({Text(g, "gameId", "catalogue.json game"), Text(g, "gameName", "catalogue.json game"),
                           Text(g, "gameCode", "catalogue.json game")});
  }
  // Declared outside the loops so that ids are unique over the whole catalogue; the lookup maps
  // below could hold just one entry per id.
  std::set<std::string> book_ids, level_ids;
  for (const auto& s : List(catalogue, "sections", "catalogue.json")) {
    SectionEntry section{Text(s, "sectionId", "catalogue.json section"), Text(s, "sectionName", "catalogue.json section"), {}};
    for (const auto& ed : List(s, "editions", "section " + section.id)) {
      EditionEntry edition{Text(ed, "editionId", "edition"), Text(ed, "editionName", "edition"), {}};
      for (const auto& b : List(ed, "books", "edition " + edition.id)) {
        BookEntry book;
        book.id = Text(b, "bookId", "book");
        book.name = Text(b, "bookName", "book " + book.id);
        book.folder = Text(b, "folder", "book " + book.id);
        if (!book_ids.insert(book.id).second) throw std::runtime_error("catalogue.json: book id " + book.id + " twice");
        int index = 0;
        for (const auto& l : List(b, "levels", "book " + book.id)) {
          LevelEntry level;
          level.id = Text(l, "levelId", "book " + book.id + " level");
          std::string where = "level " + level.id;
          if (!level_ids.insert(level.id).second) throw std::runtime_error("catalogue.json: level id " + level.id + " twice");
          level.name = Text(l, "levelName", where);
          level.unit = Text(l, "unit", where);
          // A missing value reads as 0 and is then refused by the check that follows.
          level.targetGems = l.value("targetGems", 0);
          if (level.targetGems <= 0) throw std::runtime_error(where + ": targetGems must be above 0");
          // Levels count from 0 in file order, unlike word positions, which start at 1.
          level.index = index++;
          for (const auto& w : List(l, "words", where)) {
            if (!w.is_string()) throw std::runtime_error(where + ": words are names of words.json entries");
            auto found = word_index.find(w.get<std::string>());
            if (found == word_index.end())
              throw std::runtime_error(where + ": unknown word \"" + w.get<std::string>() + "\"");
            // Taking the address is possible now because words_ is complete; adding a word later
            // could leave these pointers dangling.
            level.words.push_back(&cat->words_[found->second]);
          }
          if (level.words.empty()) throw std::runtime_error(where + ": no words");
          book.levels.push_back(std::move(level));
        }
        edition.books.push_back(std::move(book));
      }
      section.editions.push_back(std::move(edition));
    }
    cat->sections_.push_back(std::move(section));
  }
  // Indexes and back pointers, now that the tree no longer moves.
  for (auto& section : cat->sections_)
    for (auto& edition : section.editions)
      for (auto& book : edition.books) {
        // These pointers, and the back pointers in the levels, stay valid only while the section,
        // edition, book and level lists are left unchanged.
        cat->books_by_id_[book.id] = &book;
        for (auto& level : book.levels) {
          level.book = &book;
          cat->levels_by_id_[level.id] = &level;
        }
      }

  json people = ReadJson(dir, "players.json");
  for (const auto& a : List(people, "avatars", "players.json")) {
    AvatarEntry avatar{Text(a, "file", "players.json avatar"), Text(a, "emoji", "players.json avatar", false),
                       Text(a, "background", "players.json avatar", false)};
    if (!std::regex_match(avatar.file, std::regex("^[a-z0-9_]+\\.png$")))
      throw std::runtime_error("players.json: avatar file names are like avatar_01.png");
    cat->avatars_.push_back(std::move(avatar));
  }
  if (cat->avatars_.empty()) throw std::runtime_error("players.json: no avatars");
  for (const auto& p : List(people, "players", "players.json")) {
    PlayerEntry player{Text(p, "name", "players.json player"), Text(p, "avatar", "players.json player")};
    // Works because the avatars were stored just before; reading the players first would refuse
    // every one of them.
    if (!cat->FindAvatar(player.avatarFile))
      throw std::runtime_error("players.json: player " + player.name + " has an unknown avatar");
    cat->players_.push_back(std::move(player));
  }

  json common = ReadJson(dir, "common.json");
  cat->contact_ = Text(common, "contact", "common.json");
  // These three pages must all be present and are stored in this order; other pages in the file
  // are ignored.
  for (const char* code : {"GYWM", "YSZC", "YHFWXY"}) {
    // If "pages" itself is missing, the [] operator adds a null value, in which find finds
    // nothing, so the error below covers that case too.
    auto it = common["pages"].find(code);
    if (it == common["pages"].end()) throw std::runtime_error(std::string("common.json: page ") + code + " missing");
    PageEntry page{code, Text(*it, "file", code), Text(*it, "title", code), Text(*it, "html", code)};
    if (!std::regex_match(page.file, std::regex("^[a-z0-9_]+\\.html$")))
      throw std::runtime_error(std::string("common.json: page file of ") + code + " must be like about.html");
    cat->pages_.push_back(std::move(page));
  }
  return cat;
}

// The entry belongs to the catalogue, so the pointer must not be freed or used after the catalogue
// is gone; the same goes for the other lookups.
const BookEntry* Catalogue::FindBook(const std::string& id) const {
  auto it = books_by_id_.find(id);
  return it == books_by_id_.end() ? nullptr : it->second;
}

const LevelEntry* Catalogue::FindLevel(const std::string& id) const {
  auto it = levels_by_id_.find(id);
  return it == levels_by_id_.end() ? nullptr : it->second;
}

const GameEntry* Catalogue::FindGame(const std::string& id) const {
  for (const auto& g : games_)
    if (g.id == id) return &g;
  return nullptr;
}

const AvatarEntry* Catalogue::FindAvatar(const std::string& file) const {
  for (const auto& a : avatars_)
    if (a.file == file) return &a;
  return nullptr;
}

const PageEntry* Catalogue::FindPageByCode(const std::string& code) const {
  for (const auto& p : pages_)
    if (p.code == code) return &p;
  return nullptr;
}

const PageEntry* Catalogue::FindPageByFile(const std::string& file) const {
  for (const auto& p : pages_)
    if (p.file == file) return &p;
  return nullptr;
}

// Only spaces need replacing, since ReadWord has already limited the characters: "ice cream"
// becomes "ice_cream".
std::string FileStem(const std::string& word) {
  std::string s = word;
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}

std::string WordAudioPath(const WordEntry& word, bool chinese) {
  return word.folder + "/" + word.unitFolder + (chinese ? "/audios_zh/" : "/audios_en/") + FileStem(word.en) + ".mp3";
}

// Gives the number in the audio file name: a word at position 3 has segment 3 for sentence 1 and
// 53 for sentence 2. Any value other than 1 is taken as the second sentence.
int SentenceSegment(const WordEntry& word, int sentence) {
  return sentence == 1 ? word.position : word.position + kSecondSentenceOffset;
}

// Pads the number to two digits, so segment 3 in English ends in "/audios_en/segment_03.mp3".
std::string SegmentAudioPath(const std::string& folder, const std::string& unitFolder, int segment, bool chinese) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", segment);
  return folder + "/" + unitFolder + (chinese ? "/audios_zh/segment_" : "/audios_en/segment_") + number + ".mp3";
}

std::string SentenceAudioPath(const WordEntry& word, int sentence, bool chinese) {
  return SegmentAudioPath(word.folder, word.unitFolder, SentenceSegment(word, sentence), chinese);
}

// The ending has to agree with the JPEG format the media generator chooses for word pictures;
// avatars keep the .png name that Load checks for.
std::string WordImagePath(const WordEntry& word) {
  return word.folder + "/" + word.unitFolder + "/images/" + FileStem(word.en) + ".jpg";
}

std::string AvatarPath(const std::string& file) { return "avatars/" + file; }

}  // namespace content
