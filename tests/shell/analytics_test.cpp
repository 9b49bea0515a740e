/*
 * Checks that analytics events raised before the SDK starts are held and then delivered with the
 * scene they were raised in. A recording SDK takes the place of the real one and keeps events
 * apart from the other calls, so each list can be compared in order. Tests set SceneData, raise
 * events through the static AnalyticsUtils and read what was recorded. The started flag, the queue
 * and the SDK pointer are static, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/statistics_sdk.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/scene/scene_data.h"

namespace ToolAnalytics {
namespace {

using ToolsProject::SceneData;

struct RecordingSdk : engine::StatisticsSdk {
  struct Sent {
    std::string id;
    std::map<std::string, std::string> attributes;
    // Empty when the event was sent without a number, which is different from a value of 0.
    std::optional<int> value;
  };
  std::vector<std::string> calls;
  std::vector<Sent> events;

  void Start(const std::string& appKey, const std::string& channel) override {
    calls.push_back("Start " + appKey + " " + channel);
  }
  void SetLogEncryptEnabled(bool on) override { calls.push_back(on ? "encrypt on" : "encrypt off"); }
  void SetConsoleLogEnabled(bool on) override { calls.push_back(on ? "console on" : "console off"); }
  void OnEvent(const std::string& id, const std::map<std::string, std::string>& attributes,
               std::optional<int> value) override {
    events.push_back({id, attributes, value});
  }
  void OnPageBegin(const std::string& page) override { calls.push_back("begin " + page); }
  void OnPageEnd(const std::string& page) override { calls.push_back("end " + page); }
};

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneData::Reset();
    AnalyticsUtils::IsAnalyticsInitialized = false;
    AnalyticsUtils::delayedEvents.clear();
    // AnalyticsUtils is given the address of a fixture member, so TearDown has to take it back
    // before the fixture is destroyed.
    AnalyticsUtils::UseSdk(&sdk_);
    engine::Platform::SetAppVersion("1.4.2");
    engine::Platform::SetRuntimePlatform("Android");
  }
  void TearDown() override {
    AnalyticsUtils::UseSdk(nullptr);
    AnalyticsUtils::IsAnalyticsInitialized = false;
    AnalyticsUtils::delayedEvents.clear();
    engine::Platform::SetRuntimePlatform("");
    SceneData::Reset();
  }
  RecordingSdk sdk_;
};

TEST_F(AnalyticsTest, EventsBeforeTheStartAreDeliveredAtTheStartWithTheirOwnScene) {
  SceneData::FromScene = "SplashScene";
  AnalyticsUtils::Event(AnalyticsEvent::SplashSceneEnter);
  AnalyticsUtils::PageBegin(PageNameEnum::SplashScene);  // dropped, not held
  SceneData::FromScene = "LoginScene";
  AnalyticsUtils::Event(AnalyticsEvent::LoginSceneEnter);
  EXPECT_TRUE(sdk_.events.empty());
  EXPECT_TRUE(sdk_.calls.empty());
  // Two, not three: the page call between the events was not queued.
  EXPECT_EQ(AnalyticsUtils::delayedEvents.size(), 2u);

  // A third scene is set just before the start. If the scene were read at delivery, both held
  // events would carry this name instead of their own.
  SceneData::FromScene = "ChoiceBookScene";
  AnalyticsUtils::StartAnalytics();
  // The whole list is compared, so the order counts as well: start first, then the two log
  // switches.
  EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"Start wordtrail-desktop Vivo", "encrypt on", "console off"}));
  ASSERT_EQ(sdk_.events.size(), 2u);
  EXPECT_EQ(sdk_.events[0].id, "SplashSceneEnter");
  EXPECT_EQ(sdk_.events[0].attributes.at("from_scene"), "SplashScene");
  EXPECT_EQ(sdk_.events[1].id, "LoginSceneEnter");
  EXPECT_EQ(sdk_.events[1].attributes.at("from_scene"), "LoginScene");
  EXPECT_EQ(sdk_.events[0].attributes.at("app_version"), "1.4.2");
  EXPECT_EQ(sdk_.events[0].attributes.at("platform"), "Android");
  EXPECT_EQ(sdk_.events[0].attributes.at("channel"), "Vivo");
  EXPECT_TRUE(AnalyticsUtils::delayedEvents.empty());

  // Started: sent at once; pages go through; a second start sends nothing twice.
  AnalyticsUtils::Event(AnalyticsEvent::ChoiceBookSceneEnter);
  AnalyticsUtils::PageBegin(PageNameEnum::ChoiceBookScene);
  AnalyticsUtils::PageEnd(PageNameEnum::ChoiceBookScene);
  AnalyticsUtils::StartAnalytics();
  // Two held events plus one sent directly make three; a second start that delivered the queue
  // again would give more.
  ASSERT_EQ(sdk_.events.size(), 3u);
  EXPECT_EQ(sdk_.events[2].attributes.at("from_scene"), "ChoiceBookScene");
  // Index 3 because the first start recorded calls 0 to 2.
  EXPECT_EQ(sdk_.calls[3], "begin ChoiceBookScene");
  EXPECT_EQ(sdk_.calls[4], "end ChoiceBookScene");
}

TEST_F(AnalyticsTest, SignedOutUsersHaveNoUserIdAndEmptyValuesAreDropped) {
  AnalyticsUtils::StartAnalytics();
  // Blanks alone must count as no user, not only an empty text.
  SceneData::UserInfoResponseData->userId = "  ";
  AnalyticsUtils::Event(AnalyticsEvent::ChoiceBookButtonClick, "bookName", "");
  SceneData::UserInfoResponseData->userId = "u-17";
  SceneData::FromScene = "ChoiceBookScene";
  AnalyticsUtils::Event(AnalyticsEvent::ChoiceBookButtonClick, "bookName", "人教版八年级上");

  ASSERT_EQ(sdk_.events.size(), 2u);
  // Taken after both events were raised, since a growing vector could move its elements and leave
  // this reference dangling.
  const auto& signedOut = sdk_.events[0].attributes;
  EXPECT_EQ(signedOut.count("user_id"), 0u);
  EXPECT_EQ(signedOut.count("bookName"), 0u);
  // No scene had been set since SetUp when the first event was raised.
  EXPECT_EQ(signedOut.count("from_scene"), 0u);
  for (const auto& [key, value] : signedOut) EXPECT_FALSE(value.empty()) << key;
  EXPECT_EQ(sdk_.events[1].attributes.at("user_id"), "u-17");
  EXPECT_EQ(sdk_.events[1].attributes.at("bookName"), "人教版八年级上");
  EXPECT_FALSE(sdk_.events[1].value.has_value());
}

TEST_F(AnalyticsTest, GivenAttributesReplaceCommonOnesAndValuesTravel) {
  SceneData::FromScene = "WordSpellScene";
  AnalyticsUtils::Event(AnalyticsEvent::GetGemsEvent, "GameName", std::string(ToString(PageNameEnum::WordSpellScene)),
                        12);
  // Attributes are given as key and value in turn. This call names from_scene itself, so its value
  // must win over the common WordSpellScene.
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickBgMusic, "is_on", "False", "from_scene", "Elsewhere");
  // Started only after both events, so the number 12 and the given pairs must also survive the
  // wait in the queue.
  AnalyticsUtils::StartAnalytics();
  ASSERT_EQ(sdk_.events.size(), 2u);
  EXPECT_EQ(sdk_.events[0].id, "GetGemsEvent");
  EXPECT_EQ(sdk_.events[0].attributes.at("GameName"), "WordSpellScene");
  // An empty optional is not equal to 12, so this also shows that a value is present.
  EXPECT_EQ(sdk_.events[0].value, 12);
  EXPECT_EQ(sdk_.events[1].attributes.at("is_on"), "False");
  EXPECT_EQ(sdk_.events[1].attributes.at("from_scene"), "Elsewhere");
}

// The text is what goes out as event id or page name, so it must match the enumerator letter for
// letter; renaming one changes what is reported.
TEST(AnalyticsNames, IdentifierTexts) {
  EXPECT_EQ(ToString(AnalyticsEvent::SplashSceneEnter), "SplashSceneEnter");
  EXPECT_EQ(ToString(AnalyticsEvent::WordClisionGameSceneEnter), "WordClisionGameSceneEnter");
  EXPECT_EQ(ToString(AnalyticsEvent::GetGemsEvent), "GetGemsEvent");
  EXPECT_EQ(ToString(PageNameEnum::ChoiceAnswerEnglish2ChineseScene), "ChoiceAnswerEnglish2ChineseScene");
  EXPECT_EQ(ToString(PageNameEnum::WebViewScene), "WebViewScene");
}

}  // namespace
}  // namespace ToolAnalytics
