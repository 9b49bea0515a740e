/*
 * Turns constant tables of words, levels and games, plus a few fixed values, into newly allocated
 * response records. Media addresses are put together during the call from two settings,
 * AddressUtils::AddressPre and PlaceholderHost, so both have to be set before the records are
 * built. A later change does not reach records that already exist.
 */
#include "service/default_data_utils.h"

#include <memory>
#include <string_view>

#include "service/media/address_utils.h"

namespace ScenesScripts::PublicServer {
namespace {

// One row of kDefaultWords. The pointers refer to string literals, which live as long as the
// program, so rows need no ownership.
struct DefaultWord {
  const char* en;
  const char* meaningZhEasy;
  const char* pronunciation;
  const char* partOfSpeech;
  // Selects the address layout in MakeElement: true for AddressPre with the fixed unit folder,
  // false for PlaceholderHost.
  bool onResourceServer;
};

// Row order becomes the order of the level's elements. The English text also serves as a file name
// and goes into the addresses unescaped, so a new word should need no escaping.
constexpr DefaultWord kDefaultWords[] = {
    {"hello", "喂；你好（表示问候等）", "/həˈloʊ/", "int.", true},
    {"hi", "嗨；你好（非正式用语，= hello）", "/haɪ/", "int.", true},
    {"apple", "苹果", "/ˈæpl/", "n.", false},
    {"cat", "猫", "/kæt/", "n.", false},
    {"dog", "狗", "/dɒɡ/", "n.", false},
    {"book", "书", "/bʊk/", "n.", false},
    {"fish", "鱼", "/fɪʃ/", "n.", false},
    {"tree", "树", "/triː/", "n.", false},
    {"sun", "太阳", "/sʌn/", "n.", false},
    {"rain", "雨", "/reɪn/", "n.", false},
};

// Holds only what differs between levels; the gem target is shared and comes from
// kDefaultTargetGems.
struct DefaultLevel {
  const char* id;
  const char* name;
  int wordCount;
  int gainGems;
  // In the table below, 1 goes with gainGems at or above the target of 100, and 0 goes with no
  // gems.
  int status;
};

constexpr DefaultLevel kDefaultLevels[] = {
    {"1", "第一关", 15, 111, 1}, {"2", "第二关", 12, 128, 1}, {"3", "第三关", 15, 188, 1},
    {"4", "第四关", 12, 100, 1}, {"5", "第五关", 15, 100, 1}, {"6", "第六关", 12, 101, 1},
    {"7", "第七关", 15, 0, 0},   {"8", "第八关", 12, 0, 0},   {"9", "第9关", 12, 0, 0},
    {"10", "第10关", 12, 0, 0},  {"11", "第11关", 12, 0, 0},
};

// The columns are gameId, gameName and gameCode, read by index in CreateGetGamesResponseData, so
// their order must not change.
constexpr const char* kDefaultGames[][3] = {
    {"1", "单词浏览", "dcll"},  {"2", "词义探索", "cyts"},   {"3", "看词选义", "kcxy"},
    {"4", "拼写风暴", "pxfb"},  {"5", "单词糯团牌", "dcqmp"}, {"6", "单词对对碰", "dcddp"},
    {"7", "单词钓金币", "dcdjb"}, {"8", "单词贪吃蛇", "dctcs"},
};

constexpr int kDefaultTargetGems = 100;
// Has to end with "/" because MakeElement appends "audios_zh/" and its siblings directly.
constexpr std::string_view kDefaultWordFolder = "jijiaoban3qidian_3_shang/unit_1/";

// The word's letters, one per item (the default words are plain ASCII).
std::vector<std::string> Letters(std::string_view word) {
  std::vector<std::string> letters;
  // Uses the string constructor that takes a count and a character, so "cat" gives "c", "a", "t".
  // It splits by byte and would break up a multi-byte UTF-8 character.
  for (char c : word) letters.emplace_back(1, c);
  return letters;
}

// The two layouts differ in where the language goes. For "hello" it is a folder, as in
// unit_1/audios_en/hello.mp3; for "apple" it is a suffix, as in /audio/apple_en.mp3.
ElementPtr MakeElement(const DefaultWord& word) {
  auto element = std::make_shared<Element>();
  element->elementEn = word.en;
  element->elementTear = Letters(word.en);
  element->elementType = 1;
  element->meaningZhEasy = word.meaningZhEasy;
  element->pronunciation = word.pronunciation;
  element->partOfSpeech = word.partOfSpeech;
  const std::string en = word.en;
  if (word.onResourceServer) {
    // The folder is converted first because operator+ does not join a std::string with a
    // std::string_view before C++26.
    const std::string folder = Tools::AddressUtils::AddressPre + std::string(kDefaultWordFolder);
    element->voiceZh = folder + "audios_zh/" + en + ".mp3";
    element->voiceEn = folder + "audios_en/" + en + ".mp3";
    element->image = folder + "images/" + en + ".jpg";
  } else {
    const std::string& host = DefaultDataUtils::PlaceholderHost();
    element->voiceZh = host + "/audio/" + en + "_zh.mp3";
    element->voiceEn = host + "/audio/" + en + "_en.mp3";
    element->image = host + "/images/" + en + ".jpg";
  }
  return element;
}

// The slash is added here, so avatarFile is given without one.
PlayerPtr MakePlayer(const char* name, const char* avatarFile) {
  return std::make_shared<Player>(Player{name, DefaultDataUtils::PlaceholderHost() + "/" + avatarFile});
}

}  // namespace

// The function-local static is created on the first call, so it is ready even if defaults are
// built while other globals are still being initialised. The returned reference is to the one
// shared string, and assigning to it changes the host.
std::string& DefaultDataUtils::PlaceholderHost() {
  static std::string host = "http://127.0.0.1:8765/placeholder";
  return host;
}

UserInfoResponseDataPtr DefaultDataUtils::CreateUserInfoResponse() {
  return std::make_shared<UserInfoResponseData>(UserInfoResponseData{"", "", ""});
}

CurrentResponseDataPtr DefaultDataUtils::CreateCurrentResponseData() {
  auto data = std::make_shared<CurrentResponseData>();
  data->wordHasLearn = 8899;
  data->wordWaitForLearn = 5566;
  // The book is present and has a non-empty id, so this progress reads as one with a textbook
  // already chosen.
  data->currentBook = std::make_shared<CurrentBookModel>(CurrentBookModel{kPlaceholderBookId, kDefaultBookName});
  return data;
}

// Levels come out in table order, each with the same target of 100 gems.
LevelListResponseDataPtr DefaultDataUtils::CreateLevelListResponseData() {
  auto data = std::make_shared<LevelListResponseData>();
  for (const DefaultLevel& level : kDefaultLevels) {
    auto model = std::make_shared<LevelModel>();
    model->levelId = level.id;
    model->levelName = level.name;
    model->wordCount = level.wordCount;
    model->targetGems = kDefaultTargetGems;
    model->gainGems = level.gainGems;
    model->status = level.status;
    data->levels.push_back(std::move(model));
  }
  return data;
}

LevelDataPtr DefaultDataUtils::GetLevelData() {
  auto data = std::make_shared<LevelData>();
  for (const DefaultWord& word : kDefaultWords) data->elements.push_back(MakeElement(word));
  data->players = {MakePlayer("Player1", "avatar1.png"), MakePlayer("Player2", "avatar2.png"),
                   MakePlayer("Player3", "avatar1.png")};
  return data;
}

GetGamesResponseDataPtr DefaultDataUtils::CreateGetGamesResponseData() {
  auto data = std::make_shared<GetGamesResponseData>();
  for (const auto& game : kDefaultGames) {
    auto model = std::make_shared<GameModel>();
    model->gameId = game[0];
    model->gameName = game[1];
    model->gameCode = game[2];
    data->games.push_back(std::move(model));
  }
  return data;
}

}  // namespace ScenesScripts::PublicServer
