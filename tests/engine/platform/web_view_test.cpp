/*
 * Exercises the web view interface through a recording view that needs no browser: the test plays
 * the page by finishing loads, completing scripts and sending messages. Handlers are registered
 * under ids and run when those calls are made. The other tests cover how a raw message address is
 * split and how the factory behind WebView::Create is swapped.
 */
#include "engine/platform/recording_web_view.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebView, RecordingViewPlaysThePageSideForTests) {
  RecordingWebView view;
  view.SetFrame(80, 114, 1464, 636);
  EXPECT_EQ(view.frame, (RecordingWebView::Frame{80, 114, 1464, 636}));

  std::vector<std::string> finished;
  std::vector<std::string> messages;
  int finishedId = view.AddPageFinishedHandler(
      [&](WebView&, int status, const std::string& url) { finished.push_back(std::to_string(status) + " " + url); });
  int messageId = view.AddMessageHandler([&](WebView&, const WebViewMessage& m) { messages.push_back(m.path); });

  view.Load("https://example.com/about");
  EXPECT_TRUE(view.Show(false, WebViewTransitionEdge::None, 0.4f));
  EXPECT_TRUE(view.visible);
  ASSERT_EQ(view.showCalls.size(), 1u);
  EXPECT_FLOAT_EQ(view.showCalls[0].duration, 0.4f);

  view.FinishPage(200);
  EXPECT_EQ(finished, std::vector<std::string>{"200 https://example.com/about"});

  std::string scriptResult;
  // The callback is held until CompleteScript hands it a result. Here the data is "done" and the
  // code 0, which gives "done/0"; a second CompleteScript finds nothing waiting and returns false.
  view.EvaluateJavaScript("document.body.style.overflowX='hidden';",
                          [&](const WebViewScriptResult& r) { scriptResult = r.data + "/" + std::to_string(r.resultCode); });
  EXPECT_EQ(view.scripts.size(), 1u);
  EXPECT_TRUE(scriptResult.empty()) << "scripts complete when the page says so";
  EXPECT_TRUE(view.CompleteScript({"", 0, "done"}));
  EXPECT_EQ(scriptResult, "done/0");
  EXPECT_FALSE(view.CompleteScript());

  // The handler stores the path alone, so the query "reason=done" does not show in the expected
  // "close".
  view.ReceiveMessage("wordtrail://close?reason=done");
  EXPECT_EQ(messages, std::vector<std::string>{"close"});

  view.RemovePageFinishedHandler(finishedId);
  view.RemoveMessageHandler(messageId);
  // Both events are raised again after removal, and the lists must stay at one entry.
  view.FinishPage(200);
  view.ReceiveMessage("wordtrail://again");
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(messages.size(), 1u);
}

TEST(WebView, MessagesAreSplitIntoSchemePathAndArguments) {
  struct Case {
    const char* raw;
    const char* scheme;
    const char* path;
    std::map<std::string, std::string> args;
  };
  // In the second case the percent escapes decode to UTF-8 text, "+" becomes a blank and "flag"
  // without "=" maps to an empty string. Text without "://" becomes the path with an empty scheme,
  // and broken escapes such as "%zz" or a cut-off "%4" stay as written.
  const Case cases[] = {
      {"uniwebview://close", "uniwebview", "close", {}},
      {"app://share/page?title=%E4%BD%A0%E5%A5%BD&x=1+2&flag", "app", "share/page", {{"title", "你好"}, {"x", "1 2"}, {"flag", ""}}},
      {"no-scheme-here", "", "no-scheme-here", {}},
      {"app://bad%zzescape?k=%4", "app", "bad%zzescape", {{"k", "%4"}}},
  };
  for (const auto& c : cases) {
    auto m = WebViewMessage::Parse(c.raw);
    EXPECT_EQ(m.rawMessage, c.raw);
    EXPECT_EQ(m.scheme, c.scheme) << c.raw;
    EXPECT_EQ(m.path, c.path) << c.raw;
    EXPECT_EQ(m.args, c.args) << c.raw;
  }
}

TEST(WebView, TheFactoryCanBeReplacedAndTheDesktopDefaultRecords) {
  auto view = WebView::Create();
  ASSERT_TRUE(view);
  EXPECT_NE(dynamic_cast<RecordingWebView*>(view.get()), nullptr);
  RecordingWebView* made = nullptr;
  WebView::SetFactory([&] {
    auto v = std::make_unique<RecordingWebView>();
    // The raw pointer is noted before ownership moves to the caller, so it can be compared with
    // what Create returns.
    made = v.get();
    return v;
  });
  auto injected = WebView::Create();
  EXPECT_EQ(injected.get(), made);
  // The factory is global and refers to a local of this test, so it has to be replaced before the
  // test returns.
  WebView::SetFactory({});
}

}  // namespace
}  // namespace engine
