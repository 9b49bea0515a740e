/*
 * Pins down the built-in records that DefaultDataUtils returns: the level list, the user's
 * progress, an empty user, the game list and one level's words and players. The expected values
 * are written out in full, so a change to the built-in data has to be repeated here. Media
 * addresses are put together from two process-wide settings, AddressUtils::AddressPre and
 * DefaultDataUtils::PlaceholderHost(), which one test replaces for a single call and then puts
 * back. The last test checks that callers get separate objects they may change.
 */
#include <gtest/gtest.h>

#include "service/default_data_utils.h"
#include "service/media/address_utils.h"

namespace ScenesScripts::PublicServer {
namespace {

TEST(DefaultData, LevelListHasElevenLevelsOfWhichSixAreOpen) {
  auto list = DefaultDataUtils::CreateLevelListResponseData();
  // Fatal on a mismatch, because the loop below indexes two arrays of eleven entries with the
  // list's own size.
  ASSERT_EQ(list->levels.size(), 11u);
  const int gains[] = {111, 128, 188, 100, 100, 101, 0, 0, 0, 0, 0};
  const int words[] = {15, 12, 15, 12, 15, 12, 15, 12, 12, 12, 12};
  for (size_t i = 0; i < list->levels.size(); ++i) {
    const LevelModel& level = *list->levels[i];
    SCOPED_TRACE(level.levelName);
    EXPECT_EQ(level.levelId, std::to_string(i + 1));
    // Indexes 0 to 5, ids "1" to "6", are open; ids "7" to "11" are locked and have gained nothing
    // yet.
    EXPECT_EQ(level.IsLock(), i >= 6);
    EXPECT_EQ(level.targetGems, 100);
    EXPECT_EQ(level.gainGems, gains[i]);
    EXPECT_EQ(level.wordCount, words[i]);
    EXPECT_EQ(level.unit, "");
  }
  EXPECT_EQ(list->levels[0]->levelName, "第一关");
  EXPECT_EQ(list->levels[8]->levelName, "第9关");
  EXPECT_EQ(list->levels[10]->levelName, "第11关");
}

TEST(DefaultData, ProgressUserAndGames) {
  auto progress = DefaultDataUtils::CreateCurrentResponseData();
  EXPECT_EQ(progress->GetAllWordCount(), 8899 + 5566);
  ASSERT_TRUE(progress->currentBook);
  EXPECT_FALSE(progress->currentBook->bookId.empty());
  EXPECT_EQ(progress->currentBook->bookName, "冀教版三年级起点三年级上");

  auto user = DefaultDataUtils::CreateUserInfoResponse();
  EXPECT_EQ(user->userId, "");
  EXPECT_EQ(user->nickName, "");

  auto games = DefaultDataUtils::CreateGetGamesResponseData();
  ASSERT_EQ(games->games.size(), 8u);
  EXPECT_EQ(games->games[4]->gameId, "5");
  EXPECT_EQ(games->games[4]->gameName, "单词糯团牌");
  EXPECT_EQ(games->games[7]->gameCode, "dctcs");
  EXPECT_EQ(games->games[7]->totalPlayCount, 0);
}

TEST(DefaultData, LevelContentWordsAndAddresses) {
  // Copies, not references, so that the old values survive the assignments. They go back before
  // the first check, since a failed ASSERT returns at once and would leave the test hosts to later
  // tests.
  const std::string resource = Tools::AddressUtils::AddressPre;
  const std::string host = DefaultDataUtils::PlaceholderHost();
  Tools::AddressUtils::AddressPre = "http://res.test/data/";
  DefaultDataUtils::PlaceholderHost() = "http://media.test";
  auto level = DefaultDataUtils::GetLevelData();
  Tools::AddressUtils::AddressPre = resource;
  DefaultDataUtils::PlaceholderHost() = host;

  ASSERT_EQ(level->elements.size(), 10u);
  const Element& hello = *level->elements[0];
  EXPECT_EQ(hello.elementEn, "hello");
  EXPECT_EQ(hello.elementTear, (std::vector<std::string>{"h", "e", "l", "l", "o"}));
  EXPECT_EQ(hello.elementType, 1);
  EXPECT_EQ(hello.pronunciation, "/həˈloʊ/");
  EXPECT_EQ(hello.voiceZh, "http://res.test/data/jijiaoban3qidian_3_shang/unit_1/audios_zh/hello.mp3");
  EXPECT_EQ(hello.voiceEn, "http://res.test/data/jijiaoban3qidian_3_shang/unit_1/audios_en/hello.mp3");
  EXPECT_EQ(hello.image, "http://res.test/data/jijiaoban3qidian_3_shang/unit_1/images/hello.jpg");
  EXPECT_EQ(hello.meaningZh, "");
  EXPECT_EQ(hello.sentence1, "");

  const Element& rain = *level->elements[9];
  EXPECT_EQ(rain.elementEn, "rain");
  EXPECT_EQ(rain.meaningZhEasy, "雨");
  // Unlike "hello", whose media lie under AddressPre, "rain" takes its media from the placeholder
  // host.
  EXPECT_EQ(rain.voiceZh, "http://media.test/audio/rain_zh.mp3");
  EXPECT_EQ(rain.voiceEn, "http://media.test/audio/rain_en.mp3");
  EXPECT_EQ(rain.image, "http://media.test/images/rain.jpg");

  ASSERT_EQ(level->players.size(), 3u);
  EXPECT_EQ(level->players[1]->name, "Player2");
  EXPECT_EQ(level->players[1]->avatar, "http://media.test/avatar2.png");
  EXPECT_EQ(level->players[2]->avatar, "http://media.test/avatar1.png");
}

TEST(DefaultData, EveryCallBuildsNewObjects) {
  auto a = DefaultDataUtils::CreateLevelListResponseData();
  auto b = DefaultDataUtils::CreateLevelListResponseData();
  a->levels[0]->gainGems = 5;
  EXPECT_EQ(b->levels[0]->gainGems, 111);
  // Compares pointers, not contents. Both levels live until the end of the statement, so the
  // second cannot reuse the first one's memory.
  EXPECT_NE(DefaultDataUtils::GetLevelData()->elements[0], DefaultDataUtils::GetLevelData()->elements[0]);
}

}  // namespace
}  // namespace ScenesScripts::PublicServer
