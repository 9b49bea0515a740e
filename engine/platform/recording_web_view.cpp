/*
 * Stands in for a real web view by storing each call in public lists and fields for a test to
 * inspect. Show and Hide finish at once, while script completions wait in a queue until
 * CompleteScript answers them in order. FinishPage and ReceiveMessage feed the base class's
 * handlers as a page would.
 */
#include "engine/platform/recording_web_view.h"

#include "engine/core/log.h"

namespace engine {

void RecordingWebView::SetFrame(int x, int y, int width, int height) { frame = {x, y, width, height}; }

void RecordingWebView::Load(const std::string& url) {
  loadedUrls.push_back(url);
  Log::Info("webview: load " + url);
}

bool RecordingWebView::Show(bool fade, WebViewTransitionEdge edge, float duration, std::function<void()> completion) {
  showCalls.push_back({true, fade, edge, duration});
  visible = true;
  // Runs before Show returns, whatever the duration, and after visible is updated.
  if (completion) completion();
  return true;
}

bool RecordingWebView::Hide(bool fade, WebViewTransitionEdge edge, float duration, std::function<void()> completion) {
  showCalls.push_back({false, fade, edge, duration});
  visible = false;
  if (completion) completion();
  return true;
}

void RecordingWebView::EvaluateJavaScript(const std::string& script,
                                          std::function<void(const WebViewScriptResult&)> completion) {
  scripts.push_back(script);
  // Empty completions are queued too, keeping one entry per script.
  pendingScripts_.push_back(std::move(completion));
}

void RecordingWebView::FinishPage(int statusCode) {
  NotifyPageFinished(statusCode, loadedUrls.empty() ? std::string() : loadedUrls.back());
}

void RecordingWebView::ReceiveMessage(const std::string& raw) { NotifyMessage(WebViewMessage::Parse(raw)); }

bool RecordingWebView::CompleteScript(const WebViewScriptResult& result) {
  if (nextScript_ >= static_cast<int>(pendingScripts_.size())) return false;
  // The cursor advances and the callback is moved out before it runs, so it may evaluate another
  // script even if the vector reallocates.
  auto completion = std::move(pendingScripts_[static_cast<std::size_t>(nextScript_++)]);
  if (completion) completion(result);
  return true;
}

}  // namespace engine
