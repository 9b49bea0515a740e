#pragma once
// An in-app web page laid over the game, framed in screen pixels. Phones provide a
// native one; the desktop has none, so the default there is a recording view that
// logs what it is asked to do (tests drive it through RecordingWebView).
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// A message a page sends by navigating to "<scheme>://<path>?<args>".
struct WebViewMessage {
  std::string rawMessage;
  std::string scheme;
  std::string path;
  std::map<std::string, std::string> args;

  static WebViewMessage Parse(const std::string& raw);
};

struct WebViewScriptResult {
  std::string identifier;
  int resultCode = 0;  // 0: the script ran
  std::string data;
};

enum class WebViewTransitionEdge { None, Top, Left, Bottom, Right };

class WebView {
 public:
  using PageFinishedHandler = std::function<void(WebView&, int statusCode, const std::string& url)>;
  using MessageHandler = std::function<void(WebView&, const WebViewMessage&)>;

  // The platform's web view ("no web view" never happens: the desktop gets the recording one).
  static std::unique_ptr<WebView> Create();
  static void SetFactory(std::function<std::unique_ptr<WebView>()> factory);  // empty = default

  virtual ~WebView() = default;

  virtual void SetFrame(int x, int y, int width, int height) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual bool Show(bool fade, WebViewTransitionEdge edge, float duration, std::function<void()> completion = {}) = 0;
  virtual bool Hide(bool fade, WebViewTransitionEdge edge, float duration, std::function<void()> completion = {}) = 0;
  virtual void EvaluateJavaScript(const std::string& script,
                                  std::function<void(const WebViewScriptResult&)> completion = {}) = 0;

  // Handlers are kept by id so a scene can remove exactly its own.
  int AddPageFinishedHandler(PageFinishedHandler handler);
  void RemovePageFinishedHandler(int id);
  int AddMessageHandler(MessageHandler handler);
  void RemoveMessageHandler(int id);

 protected:
  // Backends call these when the page reports.
  void NotifyPageFinished(int statusCode, const std::string& url);
  void NotifyMessage(const WebViewMessage& message);

 private:
  int nextId_ = 1;
  std::map<int, PageFinishedHandler> pageFinished_;
  std::map<int, MessageHandler> messages_;
};

}  // namespace engine
