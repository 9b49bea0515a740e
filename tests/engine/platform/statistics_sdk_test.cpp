/*
 * Checks a statistics SDK that writes its calls as JSON lines to a local file and, when a
 * collector URL is set, also posts them in batches. A small HTTP server on its own thread plays
 * the collector, and a mutex guards the batches and failure count it shares with the test thread.
 * The tests wait for posts through PumpUntil, which polls WebRequests until a condition holds. The
 * platform's data path is global, so the tests set it first and reset it at the end.
 */
#include "engine/platform/local_statistics_sdk.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using testing_support::TempDir;

// A file that cannot be opened gives an empty vector, so the callers' size checks are what report
// it.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
  std::vector<Json> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) lines.push_back(Json::parse(line));  // throws on a bad line
  return lines;
}

TEST(StatisticsSdk, EveryCallBecomesOneJsonLine) {
  TempDir dir;
  Platform::SetPersistentDataPath(dir.path());
  LocalStatisticsSdk::Options options;
  options.file = dir.path() / "statistics" / "events.jsonl";
  LocalStatisticsSdk sdk(options);
  sdk.Start("app-key", "Vivo");
  sdk.SetLogEncryptEnabled(true);
  sdk.SetConsoleLogEnabled(false);
  sdk.OnEvent("ChoiceBookButtonClick", {{"bookName", "三年级上册"}, {"platform", "Android"}});
  sdk.OnEvent("GetGemsEvent", {{"GameName", "WordSpellScene"}}, 3);
  // The bytes FF and FE are not valid UTF-8, and nlohmann's default dump throws on such text. The
  // line must still be written and parse again; the check further down looks at the four good
  // characters in front and leaves open what replaces the bad bytes.
  sdk.OnEvent("Odd", {{"text", std::string("bad \xff\xfe utf8")}});  // typed by a user, say
  sdk.OnPageBegin("WordSpellScene");
  sdk.OnPageEnd("WordSpellScene");

  auto lines = ReadLines(dir.path() / "statistics" / "events.jsonl");
  // Six lines are one start, three events and two page calls; the two log switches write none.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["kind"], "start");
  EXPECT_EQ(lines[0]["appKey"], "app-key");
  EXPECT_EQ(lines[0]["channel"], "Vivo");
  EXPECT_EQ(lines[1]["kind"], "event");
  EXPECT_EQ(lines[1]["id"], "ChoiceBookButtonClick");
  EXPECT_EQ(lines[1]["attributes"]["bookName"], "三年级上册");
  EXPECT_FALSE(lines[1].contains("value"));
  EXPECT_EQ(lines[2]["value"], 3);
  EXPECT_EQ(lines[3]["attributes"]["text"].get<std::string>().substr(0, 4), "bad ");
  EXPECT_EQ(lines[4]["kind"], "pageBegin");
  EXPECT_EQ(lines[5]["kind"], "pageEnd");
  EXPECT_EQ(lines[5]["page"], "WordSpellScene");
  // Zero is allowed because begin and end may fall within one clock tick.
  EXPECT_GE(lines[5]["seconds"].get<double>(), 0.0);
  for (const auto& line : lines) {
    EXPECT_EQ(line["session"], lines[0]["session"]);
    EXPECT_TRUE(line["time"].is_string());
  }
  EXPECT_TRUE(sdk.logEncryptEnabled());
  EXPECT_EQ(sdk.pendingCount(), 0u) << "no collector: nothing waits to be posted";
  Platform::ResetForTests();
}

// A collector that records every batch and can be told to fail.
struct Collector {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::vector<Json> batches;
  int failuresLeft = 0;

  Collector() {
    // With one request per connection, no idle keep-alive connection is left for stop() to wait
    // on.
    server.set_keep_alive_max_count(1);
    server.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
      // httplib runs this handler away from the test thread, so the batches and the counter are
      // touched under the lock.
      std::lock_guard lock(mutex);
      if (failuresLeft > 0) {
        --failuresLeft;
        res.status = 503;
        return;
      }
      batches.push_back(Json::parse(req.body));
      res.set_content("{}", "application/json");
    });
    // Binding happens before the thread starts, so the port is known and Url() is right once the
    // constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Collector() {
    // stop() makes listen_after_bind return, which lets join finish; destroying a thread that was
    // not joined would end the process.
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/collect"; }
  // Flattens the batches in order of arrival. The "start" line is in a batch too but is passed
  // over here, so the first batch of start, A, B reads as A, B.
  std::vector<std::string> Ids() {
    std::lock_guard lock(mutex);
    std::vector<std::string> ids;
    for (const auto& batch : batches) {
      for (const auto& event : batch["events"]) {
        if (event["kind"] == "event") ids.push_back(event["id"]);
      }
    }
    return ids;
  }
};

// Gives up after 5000 rounds of at least one millisecond, so a lost reply fails the test instead
// of hanging it. The condition is asked once more at the end, because the last poll may have
// fulfilled it.
bool PumpUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 5000 && !done(); ++i) {
    WebRequests::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

TEST(StatisticsSdk, BatchesArePostedWithoutBlockingAndFailedOnesAreRetriedInOrder) {
  TempDir dir;
  Platform::SetPersistentDataPath(dir.path());
  Collector collector;
  LocalStatisticsSdk::Options options;
  options.file = dir.path() / "events.jsonl";
  options.collectorUrl = collector.Url();
  options.batchSize = 3;
  // An hour is far longer than the test runs, so posts here come from a full batch or from Flush
  // and not from the timer.
  options.flushInterval = std::chrono::hours(1);
  LocalStatisticsSdk sdk(options);
  sdk.Start("key", "Official");  // line 1
  sdk.OnEvent("A", {});
  sdk.OnEvent("B", {});  // three lines: a batch goes out
  EXPECT_TRUE(sdk.postInFlight());
  sdk.OnEvent("C", {});  // waits behind the post under way
  ASSERT_TRUE(PumpUntil([&] { return !sdk.postInFlight(); }));
  EXPECT_EQ(collector.Ids(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(sdk.pendingCount(), 1u);

  {
    // The lock ends with this block; if it were held while pumping, the handler would wait on it
    // and no reply could come.
    std::lock_guard lock(collector.mutex);
    collector.failuresLeft = 1;
  }
  sdk.OnEvent("D", {});
  sdk.OnEvent("E", {});  // C D E: posted, refused
  ASSERT_TRUE(PumpUntil([&] { return !sdk.postInFlight(); }));
  // The refused C, D and E count as pending again, and the Flush below sends them in their first
  // order.
  EXPECT_EQ(sdk.pendingCount(), 3u) << "nothing is lost when the collector fails";
  sdk.Flush();
  ASSERT_TRUE(PumpUntil([&] { return !sdk.postInFlight(); }));
  EXPECT_EQ(collector.Ids(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(sdk.pendingCount(), 0u);

  std::lock_guard lock(collector.mutex);
  const Json& first = collector.batches.front();
  EXPECT_EQ(first["appKey"], "key");
  EXPECT_EQ(first["channel"], "Official");
  EXPECT_EQ(first["deviceId"], Platform::DeviceUniqueIdentifier());
  // The start line plus A to E make six; the refused post and its retry add no lines to the file.
  EXPECT_EQ(ReadLines(dir.path() / "events.jsonl").size(), 6u) << "the local file has every line too";
  Platform::ResetForTests();
}

// A batch size of one sends the first event at once, and the inner scope then destroys the SDK
// with its post still under way. The reply is handled in the pumping afterwards, so a callback
// that used the dead object would show up here, most clearly under a memory checker.
TEST(StatisticsSdk, ALateReplyAfterTheSdkIsGoneTouchesNothing) {
  TempDir dir;
  Platform::SetPersistentDataPath(dir.path());
  Collector collector;
  {
    LocalStatisticsSdk::Options options;
    options.file = dir.path() / "events.jsonl";
    options.collectorUrl = collector.Url();
    options.batchSize = 1;
    LocalStatisticsSdk sdk(options);
    sdk.OnEvent("A", {});
    EXPECT_TRUE(sdk.postInFlight());
  }
  EXPECT_TRUE(PumpUntil([] { return !WebRequests::IsBusy(); }));
  Platform::ResetForTests();
}

}  // namespace
}  // namespace engine
