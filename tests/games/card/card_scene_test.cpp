// The card game through its real UI against the content service.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "games/card/scene/change_color_dialog_controller.h"
#include "games/card/scene/choice_answer_dialog_controller.h"
#include "games/card/scene/center_card_parent_controller.h"
#include "shell/table/table_progress_bars_controller.h"
#include "tests/games/card/card_scene_fixture.h"

namespace card_scene_test {
namespace {

using ScenesScripts::Public::CardType;
using ScenesScripts::WordQuimbleScene::Rules::PlayCardType;
using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

TEST_F(CardSceneTest, AnAutoplayGameRunsFromTheDealToTheResultAndTheServiceCountsIt) {
  PrefsUtils::SetPreference<bool>(PrefsKey::IsAutoPlayKey, true);
  const auto before = ServiceGame(GameCodeEnum::dcqmp);
  ASSERT_TRUE(before);
  OpenAndDeal();
  for (const auto& seat : Game()->data.playerHandDataList) EXPECT_GE(seat->wordDataList.size(), 7u);
  EXPECT_EQ(Hand()->cardViews.size(), Game()->data.GetHumanPlayerHandData().wordDataList.size());
  ASSERT_TRUE(Until([] { return ResultShown(); }, 3600)) << LastToast();
  const auto& ranked = Game()->data.resultPlayerHandDataList;
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_TRUE(ranked.front()->IsWin());
  const auto after = ServiceGame(GameCodeEnum::dcqmp);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->totalPlayCount, before->totalPlayCount + 1);
  EXPECT_EQ(after->totalGems, before->totalGems + Game()->data.GetHumanPlayerHandData().gems);
  const auto* gems = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(gems);
  EXPECT_EQ(gems->attributes.at("GameName"), "WordQuimbleScene");
  // Rows in rank order, the user's with "(你)".
  EXPECT_TRUE(driver.FindByText(Game()->data.GetHumanPlayerHandData().nickName + "(你)"));
  // Under automatic play the scene starts again by itself.
  ASSERT_TRUE(Until([] { return Game() && Game()->turnCount == 0; }, 10));
}

}  // namespace
}  // namespace card_scene_test
