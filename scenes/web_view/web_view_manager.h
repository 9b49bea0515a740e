#pragma once
// The in-app web page (agreement, privacy policy, about us): a title bar with a close
// button and the platform's web view framed below it. The opener hands over the
// address, the title and the scene to return to through SceneData.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/web_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::WebViewScene::Manager {

class WebViewManager : public engine::Component {
 public:
  static inline WebViewManager* Instance = nullptr;

  std::unique_ptr<engine::WebView> myWebView;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Button> quitButton;
  int standardWidth = 1624;
  int standardHeight = 750;
  int match = 1;  // 0 scales insets by width, 1 by height
  std::string tempFromScene;

  // Reference pixels of the 1624 x 750 layout to screen pixels.
  int CalculateWidthSize(float referencePixels) const;
  int CalculateHeightSize(float referencePixels) const;
  static int ScaleInset(float referencePixels, int screenWidth, int screenHeight, int standardWidth,
                        int standardHeight, int match);

  // Where the close button leads: the remembered scene unless it is blank or this one.
  static std::string BackSceneName(const std::string& fromScene);

  void OnPageFinished(engine::WebView& view, int statusCode, const std::string& url);
  void OnMessageReceived(engine::WebView& view, const engine::WebViewMessage& message);
  void Quit();

  // The page script that fits the page to the device width and stops sideways scrolling.
  static const char* const kAdjustPageScript;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int pageFinishedHandler_ = 0;
  int messageHandler_ = 0;
};

}  // namespace ScenesScripts::WebViewScene::Manager
