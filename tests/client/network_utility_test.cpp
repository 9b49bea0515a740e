// The request layer against a loopback server: query building, headers, outcome
// sorting, transport failures, the response cache and host-bound cancellation.
#include "service/net/network_utility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/testing/headless_driver.h"
#include "service/messages/messages.h"
#include "service/net/cache_file.h"
#include "tests/client/client_test_support.h"
#include "tests/support/closed_port.h"

namespace {

using namespace ScenesScripts::PublicServer;
using Tools::NetworkUtility;
using client_test::ReceivedRequest;

// Sends requests through NetworkUtility on behalf of a Host component and checks both ends: which
// callback ran, and what the loopback server recorded. Send files the callbacks' results in an
// Outcome, and Wait steps the driver until one of them has run. Paths without a scripted answer
// still get a successful reply whose msg is "ok", which several tests rely on. Cached replies and
// refused methods are checked without a request reaching the server.
struct Host : engine::Component {};

// What the three callbacks saw.
template <class T>
struct Outcome {
  // Counters rather than flags, so that a callback that runs twice, or two different ones for one
  // request, shows up in total().
  int successes = 0, errors = 0, expiries = 0;
  std::shared_ptr<T> reply;
  std::string error;
  int total() const { return successes + errors + expiries; }
};

class NetworkUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override { host = engine::GameObject::Create("Host")->AddComponent<Host>(); }

  // Starts a request and returns its Outcome at once, usually before a reply is there. The
  // reference stays valid until the fixture is destroyed, so a test can still read it after the
  // host is gone.
  template <class T = BaseResponseModel>
  Outcome<T>& Send(const std::string& url, const std::string& method,
                   std::optional<QueryParameters> parameters = std::nullopt,
                   std::optional<std::string> json = std::nullopt, bool useCache = false) {
    auto outcome = std::make_shared<Outcome<T>>();
    // The callbacks share ownership of the outcome, but they may be dropped with the request. This
    // entry keeps it alive, and growth of the vector moves only the pointers, not the outcomes.
    keep.push_back(outcome);
    NetworkUtility::SendRequest<T>(
        host, url, method, parameters, json,
        [outcome](std::shared_ptr<T> reply) {
          ++outcome->successes;
          outcome->reply = reply;
        },
        [outcome](const std::string& error) {
          ++outcome->errors;
          outcome->error = error;
        },
        [outcome] { ++outcome->expiries; }, true, useCache, -1);
    return *outcome;
  }

  // Ends on success, error or expiry alike, so callers still have to check which one came. It
  // gives false when nothing arrived within the limit.
  template <class T>
  bool Wait(const Outcome<T>& outcome) {
    return driver.RunUntil([&] { return outcome.total() > 0; }, 10);
  }

  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
  client_test::LoopbackServer server;
  Host* host = nullptr;
  // shared_ptr<void> lets outcomes of different reply types sit in one list, and each is still
  // destroyed as its real type.
  std::vector<std::shared_ptr<void>> keep;
};

TEST(AppendQueryParameters, Cases) {
  EXPECT_EQ(NetworkUtility::AppendQueryParameters("http://h/a", {{"bookId", "12"}}), "http://h/a?bookId=12");
  EXPECT_EQ(NetworkUtility::AppendQueryParameters("http://h/a", {}), "http://h/a");
  // An address that already has a query is continued with & instead of a second question mark.
  // Values are form-encoded: a space becomes + and & becomes %26.
  EXPECT_EQ(NetworkUtility::AppendQueryParameters("http://h/a?x=1", {{"k", "v w"}, {"z", "&"}}),
            "http://h/a?x=1&k=v+w&z=%26");
}

TEST_F(NetworkUtilityTest, GetSendsQueryAndCommonHeadersWithoutTokenWhenSignedOut) {
  auto& withQuery = Send(server.Url("/app/level/getLevelList"), "GET", QueryParameters{{"bookId", "12"}});
  ASSERT_TRUE(Wait(withQuery));
  // An empty map is not the same argument as no map, yet it must leave the query empty too.
  // Sending only after the first reply fixes the order of the received entries.
  auto& withEmptyMap = Send(server.Url("/plain"), "GET", QueryParameters{});
  ASSERT_TRUE(Wait(withEmptyMap));
  EXPECT_EQ(withQuery.successes, 1);
  EXPECT_EQ(withEmptyMap.successes, 1);

  const auto received = server.Received();
  // Stops the test here if a request is lost, since the lines below index both entries.
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].query, "bookId=12");
  EXPECT_EQ(received[1].query, "");
  const auto& headers = received[0];
  EXPECT_FALSE(headers.HasHeader("Authorization"));
  EXPECT_EQ(headers.Header("Channel"), "Vivo");
  EXPECT_EQ(headers.Header("Platform"), engine::Platform::RuntimePlatform());
  EXPECT_EQ(headers.Header("Device-ID"), engine::Platform::DeviceUniqueIdentifier());
  EXPECT_EQ(headers.Header("App-Version"), engine::Platform::AppVersion());
  EXPECT_EQ(headers.Header("OS-Family"), engine::ToString(engine::Platform::GetOperatingSystemFamily()));
  EXPECT_FALSE(headers.Header("Operating-System").empty());
  EXPECT_FALSE(headers.HasHeader("Content-Type"));
}

TEST_F(NetworkUtilityTest, PostAndPutCarryJsonBodyAndBearerToken) {
  data.SetToken("tok-123");
  struct Case {
    const char* method;
    std::optional<std::string> json;
    bool hasBody;
  };
  // An empty string and no string at all are treated alike: the request goes out without a body
  // and without the JSON content type.
  const Case cases[] = {
      {"POST", R"({"bookId":"b7"})", true},
      {"PUT", R"({"nickName":"小明"})", true},
      {"POST", "", false},
      {"POST", std::nullopt, false},
  };
  for (const Case& c : cases) {
    auto& outcome = Send(server.Url("/app/any"), c.method, QueryParameters{{"ignored", "1"}}, c.json);
    ASSERT_TRUE(Wait(outcome)) << c.method;
    EXPECT_EQ(outcome.successes, 1) << c.method;
    // The reply has already been waited for, so the last entry is this case's request.
    const ReceivedRequest received = server.Received().back();
    SCOPED_TRACE(std::string(c.method) + " " + c.json.value_or("(none)"));
    EXPECT_EQ(received.method, c.method);
    EXPECT_EQ(received.query, "") << "parameters only go into GET addresses";
    // The string is read only when hasBody is set, so the case without one is never dereferenced.
    EXPECT_EQ(received.body, c.hasBody ? *c.json : "");
    // Both sides are compared as one truth value: with a body the header must be application/json,
    // and without one it must be absent or something else.
    EXPECT_EQ(received.HasHeader("Content-Type") && received.Header("Content-Type") == "application/json", c.hasBody);
    EXPECT_EQ(received.Header("Authorization"), "Bearer tok-123");
  }
}

TEST_F(NetworkUtilityTest, RepliesSortedByBodyCode) {
  struct Case {
    std::string path;
    client_test::LoopbackServer::Reply reply;
    int successes, errors, expiries;
    std::string error;  // exact, or a prefix when it ends with ": "
  };
  // With HTTP status 200 the code in the body decides: 200 is a success, 401 an expired sign-in,
  // and others an error with msg or a default text. An HTTP failure is an error before the body
  // counts, so status 401 with code 401 is not an expiry.
  const std::vector<Case> cases = {
      {"/ok", {200, R"({"code":200,"msg":"fine","unknown":[1]})"}, 1, 0, 0, ""},
      {"/expired", {200, R"({"code":401,"msg":"x"})"}, 0, 0, 1, ""},
      {"/unknown", {200, R"({"code":500})"}, 0, 1, 0, "Unknown error"},
      {"/message", {200, R"({"code":403,"msg":"没有权限"})"}, 0, 1, 0, "没有权限"},
      {"/html", {200, "<html>busy</html>"}, 0, 1, 0, "JSON Parse Error: "},
      {"/wrongtype", {200, R"({"code":"200"})"}, 0, 1, 0, "JSON Parse Error: "},
      {"/http401", {401, R"({"code":401})"}, 0, 1, 0, "Error: ProtocolError, HTTP Status Code: 401, Error: "},
      {"/http500", {500, "oops"}, 0, 1, 0, "Error: ProtocolError, HTTP Status Code: 500, Error: "},
  };
  for (const Case& c : cases) {
    server.Answer(c.path, c.reply);
    auto& outcome = Send(server.Url(c.path), "GET");
    ASSERT_TRUE(Wait(outcome)) << c.path;
    driver.Step();  // a second callback would show up here
    EXPECT_EQ(outcome.successes, c.successes) << c.path;
    EXPECT_EQ(outcome.errors, c.errors) << c.path;
    EXPECT_EQ(outcome.expiries, c.expiries) << c.path;
    // Texts ending in ": " continue with details that are not fixed here, so only the start is
    // compared. The size check comes first because size() - 2 would wrap around for the empty text
    // of the success cases.
    if (c.error.size() >= 2 && c.error.substr(c.error.size() - 2) == ": ") {
      EXPECT_EQ(outcome.error.rfind(c.error, 0), 0u) << c.path << " gave " << outcome.error;
    } else {
      EXPECT_EQ(outcome.error, c.error) << c.path;
    }
  }
  EXPECT_EQ(keep.size(), cases.size());
}

TEST_F(NetworkUtilityTest, RefusedConnectionIsAConnectionErrorWithStatusZero) {
  // Nothing listens on the port, so no HTTP status exists and 0 is reported. The wording after the
  // last colon is left open.
  auto& outcome = Send("http://127.0.0.1:" + std::to_string(test_support::ClosedPort()) + "/x", "GET");
  ASSERT_TRUE(Wait(outcome));
  EXPECT_EQ(outcome.error.rfind("Error: ConnectionError, HTTP Status Code: 0, Error: ", 0), 0u) << outcome.error;
}

TEST_F(NetworkUtilityTest, UnsupportedMethodReportsAndSendsNothing) {
  auto& outcome = Send(server.Url("/app/level/commit"), "DELETE");
  // Leaves time for a stray request or a second callback to appear before the counts are checked.
  driver.Advance(0.2);
  EXPECT_EQ(outcome.errors, 1);
  EXPECT_EQ(outcome.error, "Unsupported HTTP method: DELETE");
  EXPECT_EQ(outcome.total(), 1);
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(NetworkUtilityTest, NoCallbackAfterTheHostIsDestroyed) {
  server.Answer("/slow", {200, R"({"code":200})", 300});
  auto& outcome = Send(server.Url("/slow"), "GET");
  // Destroy the host while the service is working on the request.
  ASSERT_TRUE(driver.RunUntil([&] { return server.Received().size() == 1; }, 10));
  engine::Destroy(host->gameObject());
  driver.Step();
  // Long enough for the reply to have come back and been delivered.
  for (int i = 0; i < 60; ++i) {
    // The held reply runs on real time, so stepping the driver alone would not let it arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    driver.Step();
  }
  EXPECT_EQ(outcome.total(), 0);
}

TEST_F(NetworkUtilityTest, SuccessfulRepliesAreCachedExceptTheSignIn) {
  server.Answer("/app/user/getInfo", {200, R"({"code":200,"msg":"","data":{"nickName":"小明"}})"});
  server.Answer("/app/user/login", {200, R"({"code":200,"data":{"token":"secret-token-42"}})"});
  server.Answer("/fails", {200, R"({"code":500,"msg":"no"})"});
  client_test::LogCapture log;

  auto& info = Send<UserInfoResponseModel>(server.Url("/app/user/getInfo"), "GET");
  ASSERT_TRUE(Wait(info));
  // Guards the next line, which reads the reply and is only valid after a success.
  ASSERT_EQ(info.successes, 1);
  EXPECT_EQ(info.reply->data->nickName, "小明");
  const std::string infoCache = NetworkUtility::GetCachePath(server.Url("/app/user/getInfo"));
  EXPECT_EQ(std::filesystem::path(infoCache).parent_path(), data.path() / "HttpCache");
  // The cache holds the body exactly as it was sent, not a version written out again from the
  // model.
  EXPECT_EQ(Tools::CacheFile::ReadText(infoCache), R"({"code":200,"msg":"","data":{"nickName":"小明"}})");

  auto& login = Send<LoginResponseModel>(server.Url("/app/user/login"), "POST", std::nullopt, "{}");
  ASSERT_TRUE(Wait(login));
  ASSERT_EQ(login.successes, 1);
  EXPECT_EQ(login.reply->data->token, "secret-token-42");
  EXPECT_FALSE(std::filesystem::exists(NetworkUtility::GetCachePath(server.Url("/app/user/login"))));
  EXPECT_FALSE(log.Contains("secret-token-42"));
  // Also proves that the log was being captured, without which the missing token above would mean
  // nothing.
  EXPECT_TRUE(log.Contains("小明")) << "other replies are logged";

  // The HTTP status is 200 here, so it is the code 500 in the body that keeps the reply out of the
  // cache.
  auto& failed = Send(server.Url("/fails"), "GET");
  ASSERT_TRUE(Wait(failed));
  EXPECT_FALSE(std::filesystem::exists(NetworkUtility::GetCachePath(server.Url("/fails"))));
}

TEST_F(NetworkUtilityTest, CachedReplyServedWithoutRequestAndCorruptOneReported) {
  const std::string url = server.Url("/cached");
  ASSERT_TRUE(NetworkUtility::SaveResponseToCache(R"({"code":500,"msg":"old"})", NetworkUtility::GetCachePath(url)));
  // There is no Wait because a cached reply is delivered before Send returns. The callback counts
  // can be read straight away.
  auto& cached = Send(url, "GET", std::nullopt, std::nullopt, true);
  EXPECT_EQ(cached.successes, 1) << "a cached reply is passed on whatever its code";
  EXPECT_EQ(cached.reply->msg, "old");

  const std::string corruptUrl = server.Url("/corrupt");
  ASSERT_TRUE(NetworkUtility::SaveResponseToCache("{not json", NetworkUtility::GetCachePath(corruptUrl)));
  // A reply that cannot be parsed ends in an error and does not fall back to asking the service.
  auto& corrupt = Send(corruptUrl, "GET", std::nullopt, std::nullopt, true);
  EXPECT_EQ(corrupt.errors, 1);
  EXPECT_EQ(corrupt.error.rfind("Failed to load or parse cached response: ", 0), 0u) << corrupt.error;
  EXPECT_TRUE(server.Received().empty());

  // Past its lifetime the cache is skipped and the service asked again.
  std::filesystem::last_write_time(NetworkUtility::GetCachePath(url),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(25));
  auto& expired = Send(url, "GET", std::nullopt, std::nullopt, true);
  ASSERT_TRUE(Wait(expired));
  EXPECT_EQ(server.Received().size(), 1u);
  // The stored reply said "old", so "ok" shows that the answer came from the server.
  EXPECT_EQ(expired.reply->msg, "ok");
}

}  // namespace
