/*
 * Holds the records for the user's progress, the levels of a book and the words and players of one
 * level. Each reply wraps its payload in a code and an optional message, and Fields() binds JSON
 * keys to members at every depth. Nested records are shared pointers, so a game can hold on to a
 * word or player without copying it or keeping the whole reply.
 */
#pragma once
// Progress, level list and level content: the records every game reads.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "service/json/json_codec.h"

namespace ScenesScripts::PublicServer {

struct CurrentBookModel {
  std::string bookId;  // empty: the user has not chosen a textbook
  std::string bookName;
  static constexpr auto Fields() {
    return std::make_tuple(Field("bookId", &CurrentBookModel::bookId),
                           Field("bookName", &CurrentBookModel::bookName));
  }
};
using CurrentBookModelPtr = std::shared_ptr<CurrentBookModel>;

// Counts words in two separate groups, learned and still waiting, and names the book in use.
struct CurrentResponseData {
  int wordHasLearn = 0;
  int wordWaitForLearn = 0;
  // Can be null as well as present with an empty bookId; code that asks whether a textbook is
  // chosen has to test both.
  CurrentBookModelPtr currentBook;
  // The total is derived and not stored, so it cannot drift from its parts: 30 learned and 70
  // waiting give 100. It is 0 on a fresh record, so check it before dividing to get a progress
  // share.
  int GetAllWordCount() const { return wordHasLearn + wordWaitForLearn; }
  static constexpr auto Fields() {
    return std::make_tuple(Field("wordHasLearn", &CurrentResponseData::wordHasLearn),
                           Field("wordWaitForLearn", &CurrentResponseData::wordWaitForLearn),
                           Field("currentBook", &CurrentResponseData::currentBook));
  }
};
using CurrentResponseDataPtr = std::shared_ptr<CurrentResponseData>;

struct CurrentResponseModel {
  int code = 0;
  CurrentResponseDataPtr data;
  // Here msg is declared after data, unlike in most replies. Fields() follows the same order, and
  // since entries are matched to members by pointer, the order does not change which member a key
  // belongs to.
  std::optional<std::string> msg;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &CurrentResponseModel::code),
                           Field("data", &CurrentResponseModel::data),
                           Field("msg", &CurrentResponseModel::msg));
  }
};

// One level on the map with its gem goal, the gems gained so far and its lock state.
struct LevelModel {
  std::string levelId;
  std::string levelName;
  int wordCount = 0;
  int targetGems = 0;
  int gainGems = 0;
  // The default is 0, so a level whose status was not filled in counts as locked.
  int status = 0;  // 0 locked
  std::string unit;
  // Any value other than 0 counts as open, so a further status needs no change here.
  bool IsLock() const { return status == 0; }
  static constexpr auto Fields() {
    return std::make_tuple(Field("levelId", &LevelModel::levelId), Field("levelName", &LevelModel::levelName),
                           Field("wordCount", &LevelModel::wordCount),
                           Field("targetGems", &LevelModel::targetGems),
                           Field("gainGems", &LevelModel::gainGems), Field("status", &LevelModel::status),
                           Field("unit", &LevelModel::unit));
  }
};
using LevelModelPtr = std::shared_ptr<LevelModel>;

struct LevelListResponseData {
  std::vector<LevelModelPtr> levels;  // in map order
  int total = 0;
  static constexpr auto Fields() {
    return std::make_tuple(Field("levels", &LevelListResponseData::levels),
                           Field("total", &LevelListResponseData::total));
  }
};
using LevelListResponseDataPtr = std::shared_ptr<LevelListResponseData>;

struct LevelListResponseModel {
  int code = 0;
  // Null until filled; check it before reading levels.
  LevelListResponseDataPtr data;
  std::optional<std::string> msg;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &LevelListResponseModel::code),
                           Field("data", &LevelListResponseModel::data),
                           Field("msg", &LevelListResponseModel::msg));
  }
};

// One word of a level.
struct Element {
  std::string elementEn;
  // A list of text pieces, the only member of this record that is not a single value; it may be
  // empty.
  std::vector<std::string> elementTear;
  std::string meaningZh;
  int elementType = 0;
  std::string pronunciation;
  std::string partOfSpeech;
  // Plain strings start as "", so an empty voice, picture or sentence text is how a word without
  // one looks; test for that before asking for the media.
  std::string voiceZh;
  std::string voiceEn;
  std::string image;
  std::string meaningZhEasy;
  // The two example sentences are fixed slots, not a list. Each slot has four parts: the text, its
  // voice, the Zh text and the voice of that, so code that picks slot 2 must switch all four
  // together.
  std::string sentence1;
  std::string voiceSentence1;
  std::string sentence1Zh;
  std::string voiceSentence1Zh;
  std::string sentence2;
  std::string voiceSentence2;
  std::string sentence2Zh;
  std::string voiceSentence2Zh;
  std::string rootsAffixes;
  // Every member above has an entry here, under a key equal to its name. A member added without
  // one would not be seen by code that works from Fields().
  static constexpr auto Fields() {
    return std::make_tuple(
        Field("elementEn", &Element::elementEn), Field("elementTear", &Element::elementTear),
        Field("meaningZh", &Element::meaningZh), Field("elementType", &Element::elementType),
        Field("pronunciation", &Element::pronunciation), Field("partOfSpeech", &Element::partOfSpeech),
        Field("voiceZh", &Element::voiceZh), Field("voiceEn", &Element::voiceEn), Field("image", &Element::image),
        Field("meaningZhEasy", &Element::meaningZhEasy), Field("sentence1", &Element::sentence1),
        Field("voiceSentence1", &Element::voiceSentence1), Field("sentence1Zh", &Element::sentence1Zh),
        Field("voiceSentence1Zh", &Element::voiceSentence1Zh), Field("sentence2", &Element::sentence2),
        Field("voiceSentence2", &Element::voiceSentence2), Field("sentence2Zh", &Element::sentence2Zh),
        Field("voiceSentence2Zh", &Element::voiceSentence2Zh), Field("rootsAffixes", &Element::rootsAffixes));
  }
};
using ElementPtr = std::shared_ptr<Element>;

struct Player {
  std::string name;
  std::string avatar;
  static constexpr auto Fields() {
    return std::make_tuple(Field("name", &Player::name), Field("avatar", &Player::avatar));
  }
};
using PlayerPtr = std::shared_ptr<Player>;

// Has the same two fields as Player but is a separate type, so a RandomPlayerDataPtr cannot be
// passed where a PlayerPtr is expected; copy name and avatar across instead.
struct RandomPlayerData {
  std::string name;
  std::string avatar;
  static constexpr auto Fields() {
    return std::make_tuple(Field("name", &RandomPlayerData::name), Field("avatar", &RandomPlayerData::avatar));
  }
};
using RandomPlayerDataPtr = std::shared_ptr<RandomPlayerData>;

// The words and the players of a level come together, so one reply is enough to set up both.
struct LevelData {
  std::vector<ElementPtr> elements;
  std::vector<PlayerPtr> players;
  static constexpr auto Fields() {
    return std::make_tuple(Field("elements", &LevelData::elements), Field("players", &LevelData::players));
  }
};
using LevelDataPtr = std::shared_ptr<LevelData>;

struct LoadLevelDataResponseModel {
  int code = 0;
  std::optional<std::string> msg;
  // Null until filled; a failed reply may carry only code and msg, so look at those first.
  LevelDataPtr data;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &LoadLevelDataResponseModel::code),
                           Field("msg", &LoadLevelDataResponseModel::msg),
                           Field("data", &LoadLevelDataResponseModel::data));
  }
};

struct GetRandomPlayersResponseModel {
  int code = 0;
  std::optional<std::string> msg;
  // The list sits directly under data, with no record between as in LevelData. It can be empty but
  // not null, though its entries are pointers.
  std::vector<RandomPlayerDataPtr> data;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &GetRandomPlayersResponseModel::code),
                           Field("msg", &GetRandomPlayersResponseModel::msg),
                           Field("data", &GetRandomPlayersResponseModel::data));
  }
};

}  // namespace ScenesScripts::PublicServer
