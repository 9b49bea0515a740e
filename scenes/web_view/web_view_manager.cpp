/*
 * Runs the in-app web page from opening to close. Start remembers the scene it came from, works
 * out the frame from scaled insets and the safe area, creates the platform view and loads the
 * address held in SceneData. When a page finishes, a script is run in it to fit it to the screen.
 * Quit leads back to the remembered scene, and OnDestroy unhooks the handlers before it releases
 * the view.
 */
#include "scenes/web_view/web_view_manager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/platform/web_view.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/log/log_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_name.h"

namespace ScenesScripts::WebViewScene::Manager {
namespace {

using ToolsProject::SceneData;
using ToolsProject::SceneName;

constexpr float kSideInset = 80;
constexpr float kTopInset = 114;
constexpr float kShowDuration = 0.4f;

bool IsBlank(const std::string& text) {
  // An empty string counts as blank, since all_of is true for an empty range. The unsigned char
  // parameter matters: isspace is undefined for negative values, which bytes of non-ASCII text can
  // be as plain char.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

const char* const WebViewManager::kAdjustPageScript =
    "var meta = document.createElement('meta');"
    "meta.name = 'viewport';"
    "meta.content = 'width=device-width, initial-scale=1.0, user-scalable=no';"
    "document.getElementsByTagName('head')[0].appendChild(meta);"
    "document.body.style.overflowX = 'hidden';";

int WebViewManager::ScaleInset(float referencePixels, int screenWidth, int screenHeight, int standardWidth,
                               int standardHeight, int match) {
  // Clamping makes match a plain switch between the two ratios, so 2 acts like 1. On a 2532 x 1170
  // screen with match 1 the scale is 1170 / 750 = 1.56, so 80 becomes 124 and 114 becomes 177,
  // fractions cut off. The standard sizes are divisors and must not be zero.
  const float t = static_cast<float>(std::clamp(match, 0, 1));
  const float byWidth = static_cast<float>(screenWidth) / static_cast<float>(standardWidth);
  const float byHeight = static_cast<float>(screenHeight) / static_cast<float>(standardHeight);
  const float scale = byWidth + (byHeight - byWidth) * t;
  return static_cast<int>(scale * referencePixels);
}

int WebViewManager::CalculateWidthSize(float referencePixels) const {
  return ScaleInset(referencePixels, engine::Screen::width, engine::Screen::height, standardWidth, standardHeight,
                    match);
}

// Uses the same scale as the width on purpose of one uniform factor: side and top insets keep
// their proportion whatever the screen's shape.
int WebViewManager::CalculateHeightSize(float referencePixels) const { return CalculateWidthSize(referencePixels); }

std::string WebViewManager::BackSceneName(const std::string& fromScene) {
  const std::string self(ToString(SceneName::WebViewScene));
  // Returning to this scene's own name would only reopen the page, so that case falls back to the
  // settings screen, as a blank name does.
  if (IsBlank(fromScene) || fromScene == self) return std::string(ToString(SceneName::SettingScene));
  return fromScene;
}

void WebViewManager::Awake() { Instance = this; }

void WebViewManager::Start() {
  ToolAnalytics::AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::WebViewSceneEnter, "UrlTitle",
                                       SceneData::JumpUrlTitle);
  // The copy must come before the next line overwrites FromScene with this scene's name; otherwise
  // Quit would end up at the settings screen whatever the opener was.
  tempFromScene = SceneData::FromScene;
  SceneData::FromScene = std::string(ToString(SceneName::WebViewScene));
  try {
    const int side = CalculateWidthSize(kSideInset);
    const int top = CalculateHeightSize(kTopInset);
    if (titleText) titleText->SetText(SceneData::JumpUrlTitle);
    // Wired before the view is created, so if creation or loading throws, the close button already
    // works.
    if (quitButton) quitButton->onClick.AddListener([this] { Quit(); });
    myWebView = engine::WebView::Create();
    // Inside the safe area: the page never sits under a notch or the home bar.
    const engine::ScreenInsets in = engine::Screen::safeArea;
    // With safe-area insets of 100 left and right and 60 at the bottom on a 2532 x 1170 screen,
    // left and right are 224 and the width is 2084; above is 177 and the height 1170 - 177 - 60 =
    // 933.
    const int left = side + static_cast<int>(in.left), right = side + static_cast<int>(in.right);
    const int above = top + static_cast<int>(in.top), below = static_cast<int>(in.bottom);
    myWebView->SetFrame(left, above, engine::Screen::width - left - right, engine::Screen::height - above - below);
    // Both handlers are added before Load so that they are in place for this page's events. The
    // ids are kept because OnDestroy needs them for removal.
    pageFinishedHandler_ = myWebView->AddPageFinishedHandler(
        [this](engine::WebView& view, int status, const std::string& url) { OnPageFinished(view, status, url); });
    messageHandler_ = myWebView->AddMessageHandler(
        [this](engine::WebView& view, const engine::WebViewMessage& message) { OnMessageReceived(view, message); });
    myWebView->Load(SceneData::JumpUrl);
    myWebView->Show(false, engine::WebViewTransitionEdge::None, kShowDuration);
  } catch (const std::exception& e) {
    Tools::LogManager::LogError(std::string("网页打开失败：") + e.what());
  }
}

void WebViewManager::OnPageFinished(engine::WebView& view, int, const std::string& url) {
  // The url is captured by copy, as the result may arrive after this call has returned and the
  // reference is gone.
  view.EvaluateJavaScript(kAdjustPageScript, [url](const engine::WebViewScriptResult&) {
    Tools::LogManager::Log("网页已适配屏幕：" + url);
  });
}

void WebViewManager::OnMessageReceived(engine::WebView&, const engine::WebViewMessage& message) {
  Tools::LogManager::Log("Message received: " + message.path);
}

void WebViewManager::Quit() {
  Public::AudioManager::PlayButtonClickSound();
  engine::SceneManager::LoadScene(BackSceneName(tempFromScene));
}

void WebViewManager::OnDestroy() {
  if (myWebView) {
    // The handlers capture this, so they are removed while the view still exists and before the
    // component goes away. The view is null if Start failed to create it.
    myWebView->RemovePageFinishedHandler(pageFinishedHandler_);
    myWebView->RemoveMessageHandler(messageHandler_);
    myWebView.reset();
  }
  // Cleared only if it still points here, so a newer manager that has already set Instance in its
  // Awake is left alone.
  if (Instance == this) Instance = nullptr;
}

}  // namespace ScenesScripts::WebViewScene::Manager
