/*
 * Holds the shared part of web views: creation through a replaceable factory, parsing of messages
 * sent by a page, and the lists of page and message handlers. A concrete view calls
 * NotifyPageFinished or NotifyMessage, and these pass the event to the registered handlers.
 */
#include "engine/platform/web_view.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/recording_web_view.h"

namespace engine {
namespace {

std::function<std::unique_ptr<WebView>()>& Factory() {
  static std::function<std::unique_ptr<WebView>()> factory;
  return factory;
}

std::string PercentDecode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      // Form encoding writes a space as '+'; a literal plus must arrive as %2B.
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

WebViewMessage WebViewMessage::Parse(const std::string& raw) {
  WebViewMessage message;
  message.rawMessage = raw;
  std::string rest = raw;
  if (auto sep = rest.find("://"); sep != std::string::npos) {
    message.scheme = rest.substr(0, sep);
    rest = rest.substr(sep + 3);
  }
  std::string query;
  if (auto q = rest.find('?'); q != std::string::npos) {
    query = rest.substr(q + 1);
    rest = rest.substr(0, q);
  }
  message.path = PercentDecode(rest);
  std::size_t start = 0;
  while (start < query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    std::string pair = query.substr(start, end - start);
    // Skips the gap in "a=1&&b=2".
    if (!pair.empty()) {
      auto eq = pair.find('=');
      std::string key = PercentDecode(pair.substr(0, eq));
      // A repeated key keeps its last value.
      message.args[key] = eq == std::string::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
    }
    start = end + 1;
  }
  return message;
}

std::unique_ptr<WebView> WebView::Create() {
  // A factory's result is returned as is, without falling back to the recording view if it is
  // null.
  if (Factory()) return Factory()();
  Log::Info("webview: no in-app web view on this platform; pages are recorded, not shown");
  return std::make_unique<RecordingWebView>();
}

void WebView::SetFactory(std::function<std::unique_ptr<WebView>()> factory) { Factory() = std::move(factory); }

int WebView::AddPageFinishedHandler(PageFinishedHandler handler) {
  // Page and message handlers draw ids from the same counter, but each id must go to the remove
  // method of its own kind.
  pageFinished_[nextId_] = std::move(handler);
  return nextId_++;
}
void WebView::RemovePageFinishedHandler(int id) { pageFinished_.erase(id); }
int WebView::AddMessageHandler(MessageHandler handler) {
  messages_[nextId_] = std::move(handler);
  return nextId_++;
}
void WebView::RemoveMessageHandler(int id) { messages_.erase(id); }

void WebView::NotifyPageFinished(int statusCode, const std::string& url) {
  auto handlers = pageFinished_;  // a handler may remove itself
  for (auto& [id, handler] : handlers) {
    // Looks in the live map again, so a handler removed by an earlier one is skipped; one added
    // during the loop waits for the next event.
    if (handler && pageFinished_.count(id)) handler(*this, statusCode, url);
  }
}

void WebView::NotifyMessage(const WebViewMessage& message) {
  // Copied for the same reason as in NotifyPageFinished: handlers may change the live map while
  // the loop runs.
  auto handlers = messages_;
  for (auto& [id, handler] : handlers) {
    if (handler && messages_.count(id)) handler(*this, message);
  }
}

}  // namespace engine
