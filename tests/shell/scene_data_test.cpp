/*
 * Checks the state that scenes hand to each other through the static fields of SceneData, along
 * with the game lookups and the texts of the enums. AddGems is the centre of it: it adds gems to
 * the current level, moves the level's words from waiting to learned once the target is reached,
 * and updates the counts of the game that GameId names. CurrentLevelModel points at an entry of
 * the level list, so a change made through one is seen through the other. The state outlives a
 * test, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include "service/messages/messages.h"
#include "shell/config/project_config.h"
#include "shell/scene/game_code.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_name.h"

namespace ToolsProject {
namespace {

using ScenesScripts::PublicServer::FromJson;
using ScenesScripts::PublicServer::GameModel;
using ScenesScripts::PublicServer::GetGamesResponseData;
using ScenesScripts::PublicServer::LevelListResponseModel;

class SceneDataTest : public ::testing::Test {
 protected:
  void SetUp() override { SceneData::Reset(); }
  void TearDown() override { SceneData::Reset(); }

  // Level 7 of the defaults: 15 words, 0 of 100 gems.
  static void OpenLevelSeven(const char* gameId) {
    // Index 6 is the seventh level. The pointer is copied, not the level, so the list sees what
    // AddGems changes.
    SceneData::CurrentLevelModel = SceneData::LevelListResponseData->levels[6];
    SceneData::GameId = gameId;
  }
  // The result is dereferenced unchecked, so the id must be in the list.
  static const GameModel& Game(const char* id) { return *GameUtils::GetGameById(SceneData::GetGamesResponseData, id); }
};

TEST_F(SceneDataTest, StartsFromTheOfflineDefaults) {
  EXPECT_EQ(SceneData::WordJsonName, "cet4");
  EXPECT_EQ(SceneData::bookFolderName, "renjiaoban_8_shang");
  EXPECT_EQ(SceneData::unitFolderName, "unit_1");
  EXPECT_FALSE(SceneData::IsSentence);
  EXPECT_FALSE(SceneData::IsShowBack);
  EXPECT_TRUE(SceneData::IsEnglishToChinese);
  EXPECT_FALSE(SceneData::IsReloadLevelData);
  EXPECT_EQ(SceneData::GameId, "1");
  EXPECT_EQ(SceneData::JumpUrlTitle, "关于我们");
  EXPECT_FALSE(SceneData::JumpUrl.empty());
  EXPECT_EQ(SceneData::FromScene, "");
  EXPECT_EQ(SceneData::CurrentResponseData->currentBook->bookName, "冀教版三年级起点三年级上");
  ASSERT_EQ(SceneData::LevelListResponseData->levels.size(), 11u);
  // Compares pointers: the current level is the first list entry itself, not an equal copy.
  EXPECT_EQ(SceneData::CurrentLevelModel, SceneData::LevelListResponseData->levels[0]);
  EXPECT_EQ(SceneData::LevelData->elements.size(), 10u);
  EXPECT_EQ(SceneData::GetGamesResponseData->games.size(), 8u);
}

TEST_F(SceneDataTest, FirstReachOfTheTargetMovesTheWordsThenEveryLaterCallDoesAgain) {
  OpenLevelSeven("5");
  // 60 of 100 gems: the level and the game card gain, but the word counts stay as they were.
  SceneData::AddGems(60, true);
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, 60);
  EXPECT_EQ(SceneData::CurrentResponseData->wordHasLearn, 8899);
  EXPECT_EQ(SceneData::CurrentResponseData->wordWaitForLearn, 5566);

  // 60 + 40 = 100, and meeting the target exactly is enough, so the level's 15 words move: 8914
  // learned and 5551 waiting.
  SceneData::AddGems(40, true);  // exactly the target
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, 100);
  EXPECT_EQ(SceneData::CurrentResponseData->wordHasLearn, 8899 + 15);
  EXPECT_EQ(SceneData::CurrentResponseData->wordWaitForLearn, 5566 - 15);

  // The level is already past its target, and the same 15 words are moved once more, which gives
  // 8929 and 5536.
  SceneData::AddGems(10, true);  // replaying a completed level
  EXPECT_EQ(SceneData::CurrentResponseData->wordHasLearn, 8899 + 30);
  EXPECT_EQ(SceneData::CurrentResponseData->wordWaitForLearn, 5566 - 30);

  const GameModel& card = Game("5");
  EXPECT_EQ(card.totalPlayCount, 3);
  EXPECT_EQ(card.totalWinCount, 3);
  // The card adds up the gems of all three calls, 60 + 40 + 10, with no limit at the level's
  // target.
  EXPECT_EQ(card.totalGems, 110);
  EXPECT_EQ(Game("1").totalPlayCount, 0);
}

TEST_F(SceneDataTest, WordsWaitingNeverDropBelowZero) {
  OpenLevelSeven("2");
  // Only 4 words wait while the level has 15. The waiting count stops at 0 instead of going to
  // -11, yet the learned count still rises by the full 15.
  SceneData::CurrentResponseData->wordWaitForLearn = 4;
  SceneData::AddGems(120, true);
  EXPECT_EQ(SceneData::CurrentResponseData->wordWaitForLearn, 0);
  EXPECT_EQ(SceneData::CurrentResponseData->wordHasLearn, 8899 + 15);
  SceneData::AddGems(0, false);
  EXPECT_EQ(SceneData::CurrentResponseData->wordWaitForLearn, 0);
}

TEST_F(SceneDataTest, ALostGameStillCountsAPlay) {
  OpenLevelSeven("8");
  // The second argument says whether the game was won. Plays go up either way, wins only when it
  // is true.
  SceneData::AddGems(0, false);
  const GameModel& snake = Game("8");
  EXPECT_EQ(snake.totalPlayCount, 1);
  EXPECT_EQ(snake.totalWinCount, 0);
  EXPECT_EQ(snake.totalGems, 0);
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, 0);
  EXPECT_EQ(SceneData::CurrentResponseData->wordHasLearn, 8899);
}

TEST_F(SceneDataTest, TheLevelListEntryIsChangedInPlace) {
  // A fresh reply replaces the list; the tapped level is one of its entries.
  SceneData::LevelListResponseData = FromJson<LevelListResponseModel>(R"({"code":200,"data":{"levels":[
      {"levelId":"a","wordCount":10,"targetGems":30,"gainGems":0,"status":1},
      {"levelId":"b","wordCount":8,"targetGems":30,"gainGems":25,"status":1}]}})")
                                         .data;
  SceneData::CurrentLevelModel = SceneData::LevelListResponseData->levels[1];
  SceneData::GameId = "3";
  // 25 + 5 reaches the target of 30, so this level's 8 words count as learned. The check reads the
  // result through the list, not through CurrentLevelModel.
  SceneData::AddGems(5, true);
  EXPECT_EQ(SceneData::LevelListResponseData->levels[1]->gainGems, 30);
  EXPECT_EQ(SceneData::LevelListResponseData->levels[0]->gainGems, 0);
  EXPECT_EQ(SceneData::CurrentResponseData->wordHasLearn, 8899 + 8);
}

TEST_F(SceneDataTest, AnUnknownGameStillAddsTheLevelGems) {
  // No card has this id, so AddGems must cope with a failed lookup and still credit the level.
  OpenLevelSeven("no-such-game");
  SceneData::AddGems(7, true);
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, 7);
  for (const auto& game : SceneData::GetGamesResponseData->games) EXPECT_EQ(game->totalPlayCount, 0);
}

TEST(GameUtils, LookUpByCodeAndById) {
  // The copy has its own list, and the tests here only read from it. There is no fixture in this
  // test, so it sees the defaults that SceneDataTest puts back.
  auto games = std::make_shared<GetGamesResponseData>(*SceneData::GetGamesResponseData);
  EXPECT_EQ(GameUtils::GetGameIdByCode(games, "dcqmp")->gameId, "5");
  EXPECT_EQ(GameUtils::GetGameIdByCode(games, std::string(ToString(GameCodeEnum::dctcs)))->gameName, "单词贪吃蛇");
  // Codes are compared exactly, so capitals do not match.
  EXPECT_EQ(GameUtils::GetGameIdByCode(games, "DCQMP"), nullptr);
  EXPECT_EQ(GameUtils::GetGameById(games, "7")->gameCode, "dcdjb");
  EXPECT_EQ(GameUtils::GetGameById(games, "9"), nullptr);
  // A missing list and an empty one both give nullptr, as an unknown code does, so callers have
  // one case to check.
  EXPECT_EQ(GameUtils::GetGameIdByCode(nullptr, "dcll"), nullptr);
  EXPECT_EQ(GameUtils::GetGameIdByCode(std::make_shared<GetGamesResponseData>(), "dcll"), nullptr);

  // The first of two entries with the same code wins.
  auto twice = std::make_shared<GetGamesResponseData>();
  twice->games = {std::make_shared<GameModel>(GameModel{"x", "", "pxfb"}),
                  std::make_shared<GameModel>(GameModel{"y", "", "pxfb"})};
  // Both entries carry the code pxfb, and the search stops at x.
  EXPECT_EQ(GameUtils::GetGameIdByCode(twice, "pxfb")->gameId, "x");
}

TEST(Names, EnumsSpeakTheirIdentifierTexts) {
  EXPECT_EQ(ToString(SceneName::SplashScene), "SplashScene");
  EXPECT_EQ(ToString(SceneName::ChoiceAnswerScene), "ChoiceAnswerScene");
  EXPECT_EQ(ToString(SceneName::WebViewScene), "WebViewScene");
  EXPECT_EQ(ParseSceneName("MainChoiceLevelScene"), SceneName::MainChoiceLevelScene);
  // Parsing is case-sensitive, and a text that matches no name gives nullopt, not some default
  // scene.
  EXPECT_EQ(ParseSceneName("mainchoicelevelscene"), std::nullopt);
  EXPECT_EQ(ToString(GameCodeEnum::dcll), "dcll");
  EXPECT_EQ(ParseGameCode("dcdjb"), GameCodeEnum::dcdjb);
  EXPECT_EQ(Config::ToString(Config::ChannelType::YingYongBao), "YingYongBao");
  EXPECT_EQ(Config::ParseChannelType("Vivo"), Config::ChannelType::Vivo);
  EXPECT_EQ(Config::ParseChannelType("vivo"), std::nullopt);
  // These two lines pin the configured channel and debug switch, so changing either setting makes
  // this test fail.
  EXPECT_EQ(Config::ProjectConfig::CurrentChannel, Config::ChannelType::Vivo);
  EXPECT_FALSE(Config::ProjectConfig::IsDebugMode);
}

}  // namespace
}  // namespace ToolsProject
