#pragma once
// A web view that draws nothing and records every call; tests play the page's side
// (finish loading, send a message, answer a script).
#include <string>
#include <vector>

#include "engine/platform/web_view.h"

namespace engine {

class RecordingWebView final : public WebView {
 public:
  struct Frame {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Frame&) const = default;
  };
  struct ShowCall {
    bool show = true;  // false: Hide
    bool fade = false;
    WebViewTransitionEdge edge = WebViewTransitionEdge::None;
    float duration = 0;
  };

  void SetFrame(int x, int y, int width, int height) override;
  void Load(const std::string& url) override;
  bool Show(bool fade, WebViewTransitionEdge edge, float duration, std::function<void()> completion = {}) override;
  bool Hide(bool fade, WebViewTransitionEdge edge, float duration, std::function<void()> completion = {}) override;
  void EvaluateJavaScript(const std::string& script,
                          std::function<void(const WebViewScriptResult&)> completion = {}) override;

  // The page's side.
  void FinishPage(int statusCode = 200);  // for the last loaded URL
  void ReceiveMessage(const std::string& raw);
  // Completes the oldest script still waiting; false when none waits.
  bool CompleteScript(const WebViewScriptResult& result = {});

  Frame frame;
  std::vector<std::string> loadedUrls;
  std::vector<ShowCall> showCalls;
  std::vector<std::string> scripts;
  bool visible = false;

 private:
  std::vector<std::function<void(const WebViewScriptResult&)>> pendingScripts_;
  int nextScript_ = 0;
};

}  // namespace engine
