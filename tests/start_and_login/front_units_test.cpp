// The arithmetic and rules under the start-up, login and web-page screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/web_view/web_view_manager.h"
#include "shell/login/phone_num_utils.h"
#include "shell/startup/splash_progress.h"
#include "shell/startup/web_page_opener.h"

namespace {

using ScenesScripts::LoginScene::Utils::PhoneNumUtils;
using ScenesScripts::SplashScene::Utils::SplashProgress;
using ScenesScripts::WebViewScene::Manager::WebViewManager;

// Checks the plain calculations and rules behind the front screens by calling static functions
// directly, with no scene, driver or service. The bar's two phases are tested at their start, on
// the way and beyond their ends, and its label at exact halves. The other tests cover phone
// numbers, the scaling of web page insets, the scene that back leads to and the addresses that may
// be opened. Most go through tables of input and expected result, so a new case is one more entry.
TEST(SplashProgress, PhaseOneReachesThePausePointAfterWaitTimesPauseSquared) {
  // waitTime 4, pause 0.5: the bar would fill in 2 s, so it is at 50 % after 1 s.
  EXPECT_FLOAT_EQ(SplashProgress::PhaseOneValue(0, 4, 0.5f), 0);
  EXPECT_FLOAT_EQ(SplashProgress::PhaseOneValue(0.5f, 4, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(SplashProgress::PhaseOneValue(1, 4, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(SplashProgress::PhaseOneValue(0.36f, 4, 0.3f), 0.3f);  // 4 x 0.3²
  EXPECT_FLOAT_EQ(SplashProgress::PhaseOneValue(10, 4, 0.5f), 1) << "clamped";
}

TEST(SplashProgress, PhaseTwoRunsFromThePausePointToTheEnd) {
  // The value is the pause point plus time / waitTime: after 1 s that is 0.5 + 1 / 4 = 0.75.
  EXPECT_FLOAT_EQ(SplashProgress::PhaseTwoValue(0, 4, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(SplashProgress::PhaseTwoValue(1, 4, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(SplashProgress::PhaseTwoValue(2, 4, 0.5f), 1) << "2 more seconds with pause 0.5";
  EXPECT_FLOAT_EQ(SplashProgress::PhaseTwoValue(1.6f, 4, 0.6f), 1) << "4 x (1 - 0.6)";
  EXPECT_FLOAT_EQ(SplashProgress::PhaseTwoValue(9, 4, 0.2f), 1) << "clamped";
  EXPECT_FLOAT_EQ(SplashProgress::PhaseTwoValue(-1, 4, 0.2f), 0.2f) << "clamped";
}

TEST(SplashProgress, PercentRoundsHalvesToEven) {
  // 0.125, 0.375 and 0.625 are exact in binary, so they give true halves: 12.5 goes to 12, 37.5 to
  // 38 and 62.5 to 62.
  const std::vector<std::pair<float, std::string>> cases = {
      {0, "0%"}, {0.125f, "12%"}, {0.135f, "14%"}, {0.5f, "50%"}, {0.994f, "99%"}, {0.996f, "100%"}, {1, "100%"},
      {0.375f, "38%"}, {0.625f, "62%"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SplashProgress::PercentText(value), text) << value;
}

TEST(PhoneNumUtils, AcceptsOnlyElevenDigitMainlandMobileNumbers) {
  // The refusals cover a wrong second digit, 10 and 12 digits, a wrong first digit, a letter,
  // empty text and a country prefix.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"13800138000", true},   {"19912345678", true},  {"12800138000", false}, {"1380013800", false},
      {"138001380001", false}, {"23800138000", false}, {"1380013800a", false}, {"", false},
      {"1380013800\xe2\x80\x8b", false},  // a zero-width space is cleaned before, not here
      {"+8613800138000", false}, {"\xd9\xa1\x33\x38\x30\x30\x31\x33\x38\x30\x30\x30", false},  // Arabic-Indic 1
  };
  for (const auto& [number, valid] : cases) EXPECT_EQ(PhoneNumUtils::IsValidChinesePhoneNumber(number), valid) << number;
}

TEST(WebViewInsets, ReferenceScreenKeepsItsPixelsWhateverMatchIs) {
  // Screen and reference are the same size, so both scales are 1 and any blend of them is 1 too.
  for (int match : {-3, 0, 1, 7}) {
    EXPECT_EQ(WebViewManager::ScaleInset(80, 1624, 750, 1624, 750, match), 80) << match;
    EXPECT_EQ(WebViewManager::ScaleInset(114, 1624, 750, 1624, 750, match), 114) << match;
  }
}

TEST(WebViewInsets, MatchBlendsWidthAndHeightScaleAndClampsToTheirRange) {
  // 2532 x 1170: by width 1.559..., by height 1.56.
  EXPECT_EQ(WebViewManager::ScaleInset(100, 3248, 750, 1624, 750, 0), 200) << "twice as wide";
  // The width scale is 3248 / 1624 = 2 and the height scale 750 / 750 = 1; match 0 takes the first
  // and match 1 the second.
  EXPECT_EQ(WebViewManager::ScaleInset(100, 3248, 750, 1624, 750, 1), 100) << "same height";
  EXPECT_EQ(WebViewManager::ScaleInset(100, 3248, 750, 1624, 750, -1), 200) << "below 0 counts as 0";
  EXPECT_EQ(WebViewManager::ScaleInset(100, 3248, 750, 1624, 750, 2), 100) << "above 1 counts as 1";
  // 585 / 750 = 0.78, and 114 x 0.78 = 88.92.
  EXPECT_EQ(WebViewManager::ScaleInset(114, 1266, 585, 1624, 750, 1), 88) << "truncated from 88.92";
}

TEST(WebViewBack, ReturnsToTheOpenerUnlessBlankOrItself) {
  // Going back to WebViewScene itself would keep the user on the page, so it gets the same
  // fallback as a blank name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"LoginScene", "LoginScene"}, {"SplashScene", "SplashScene"}, {"SettingScene", "SettingScene"},
      {"", "SettingScene"},         {"  \t", "SettingScene"},      {"WebViewScene", "SettingScene"}};
  for (const auto& [from, back] : cases) EXPECT_EQ(WebViewManager::BackSceneName(from), back) << "'" << from << "'";
}

TEST(WebPageOpener, OpensOnlyWebAddresses) {
  using ScenesScripts::Public::WebPageOpener::IsWebAddress;
  EXPECT_TRUE(IsWebAddress("http://127.0.0.1:8765/pages/privacy.html"));
  // The scheme is matched without regard to case.
  EXPECT_TRUE(IsWebAddress("HTTPS://example.com/"));
  // A scheme with nothing after it is no address.
  EXPECT_FALSE(IsWebAddress("https://"));
  EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(IsWebAddress("javascript:alert(1)"));
  EXPECT_FALSE(IsWebAddress(""));
}

}  // namespace
