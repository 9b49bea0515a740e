// Fault injection through POST /__faults: off unless enabled, applied to the next N
// requests of a path, then the service answers normally again.

#include <gtest/gtest.h>

#include <chrono>

#include "tests/content_service/test_service.h"

namespace content::testing {
namespace {

// Starts from the shared defaults and changes just the switch, because the service refuses
// /__faults without it.
ServiceOptions WithFaults() {
  ServiceOptions o = DefaultOptions();
  o.faults = true;
  return o;
}

// Returns the parsed reply for the caller to check. A rule the service rejects still arrives with
// HTTP status 200 and carries its 400 in the body's code, so the status check here holds for bad
// rules too. Without a reply the result is a null json, and a comparison of its code then fails
// without throwing.
json Configure(TestService& svc, const json& rule) {
  auto r = svc.client().Post("/__faults", rule.dump(), "application/json");
  EXPECT_TRUE(r);
  if (!r) return json();
  EXPECT_EQ(r->status, 200);
  return json::parse(r->body);
}

TEST(ContentFaults, RefusedWhenNotEnabled) {
  TestService svc;
  auto r = svc.client().Post("/__faults", R"({"path":"/app/user/getInfo","code":500})", "application/json");
  ASSERT_TRUE(r);
  // A service without the switch answers 403 as the HTTP status as well as in the body, unlike a
  // rejected rule, which shows up in the body alone.
  EXPECT_EQ(r->status, 403);
  EXPECT_EQ(json::parse(r->body)["code"], 403);
  std::string token = svc.SignIn("13812345678");
  // Shows that the refused rule was not kept: the path it named still answers normally.
  EXPECT_EQ(svc.Get("/app/user/getInfo", token)["code"], 200);
}

TEST(ContentFaults, BodyCodesWithAndWithoutMessageForTheNextNRequests) {
  TestService svc(WithFaults());
  std::string token = svc.SignIn("13812345678");
  ASSERT_EQ(Configure(svc, {{"path", "/app/user/getInfo"}, {"code", 500}, {"msg", "服务维护中"}, {"count", 2}})["code"], 200);
  for (int i = 0; i < 2; ++i) {
    json r = svc.Get("/app/user/getInfo", token);
    // The whole reply is compared, so a faulted answer may carry nothing besides the code and the
    // message, not even an empty "data".
    EXPECT_EQ(r, json({{"code", 500}, {"msg", "服务维护中"}})) << i;
  }
  EXPECT_EQ(svc.Get("/app/user/getInfo", token)["code"], 200);

  ASSERT_EQ(Configure(svc, {{"path", "/app/level/getCurrent"}, {"code", 401}})["code"], 200);
  // Without "msg" the key is left out of the reply instead of being sent empty. Without "count"
  // the rule covers one request.
  EXPECT_EQ(svc.Get("/app/level/getCurrent", token), json({{"code", 401}}));
  // Other paths were never touched.
  EXPECT_EQ(svc.Get("/app/book/getBooks", token)["code"], 200);
}

// The steps depend on their order. Each rule is spent by the one request that follows it, so the
// next rule meets a path with no fault pending; an extra request in between would use a rule up
// too early.
TEST(ContentFaults, HttpStatusMalformedTruncatedAndDropped) {
  TestService svc(WithFaults());
  std::string token = svc.SignIn("13812345678");
  httplib::Headers auth{{"Authorization", "Bearer " + token}};
  const std::string path = "/app/book/getBooks";

  Configure(svc, {{"path", path}, {"httpStatus", 502}});
  auto status = svc.client().Get(path, auth);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->status, 502);

  // The HTTP status and the body code are set independently, so one rule can produce both.
  Configure(svc, {{"path", path}, {"httpStatus", 500}, {"code", 500}, {"msg", "x"}});
  auto both = svc.client().Get(path, auth);
  ASSERT_TRUE(both);
  EXPECT_EQ(both->status, 500);
  EXPECT_EQ(json::parse(both->body)["code"], 500);

  Configure(svc, {{"path", path}, {"malformed", true}});
  auto malformed = svc.client().Get(path, auth);
  ASSERT_TRUE(malformed);
  // The status stays 200, so a client can notice this fault only by parsing. json::accept reports
  // bad text as false where json::parse would throw.
  EXPECT_EQ(malformed->status, 200);
  EXPECT_FALSE(json::accept(malformed->body)) << malformed->body;

  // Fetched after the malformed rule is spent and before the next is set, so this is a normal
  // reply. It is the yardstick for the truncated body and for the last comparison.
  auto whole = svc.client().Get(path, auth);
  ASSERT_TRUE(whole);
  Configure(svc, {{"path", path}, {"truncate", true}});
  auto truncated = svc.client().Get(path, auth);
  // A cut reply may surface as a failed request or as a shorter body, depending on how the client
  // treats the missing bytes, so both are accepted.
  EXPECT_TRUE(!truncated || truncated->body.size() < whole->body.size());

  Configure(svc, {{"path", path}, {"drop", true}});
  auto dropped = svc.client().Get(path, auth);
  EXPECT_FALSE(dropped);

  // Each rule was used once; the path answers normally again.
  auto after = svc.client().Get(path, auth);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->body, whole->body);
}

TEST(ContentFaults, DroppedReplyStillCarriesOutTheRequest) {
  TestService svc(WithFaults());
  std::string token = svc.SignInWithBook("13812345678", "111");
  httplib::Headers auth{{"Authorization", "Bearer " + token}};
  // "dropReply" lets the handler run and withholds just the answer. This is the case where a
  // client cannot tell whether its commit was recorded.
  Configure(svc, {{"path", "/app/level/commit"}, {"dropReply", true}});
  const json body = {{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "5"}, {"gems", 7}, {"status", 1}};
  auto lost = svc.client().Post("/app/level/commit", auth, body.dump(), "application/json");
  EXPECT_TRUE(!lost || lost->body.empty()) << "no reply reaches the client";
  json levels = svc.Get("/app/level/getLevelList?bookId=111", token);
  // The level list is fetched over a second request, since the lost reply cannot prove anything.
  // The 7 gems come from the commit above.
  EXPECT_EQ(levels["data"]["levels"][0]["gainGems"], 7) << "the commit was applied";
}

TEST(ContentFaults, DelayHoldsTheReplyBack) {
  TestService svc(WithFaults());
  Configure(svc, {{"path", "/app/common/getCommonInfo"}, {"delayMs", 400}});
  auto start = std::chrono::steady_clock::now();
  json r = svc.Get("/app/common/getCommonInfo?infoCode=LXWM");
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r["code"], 200);  // delayed, not changed
  // Just the lower bound is checked, because a busy machine may add time of its own. steady_clock
  // keeps the measurement free of changes to the system time.
  EXPECT_GE(waited, std::chrono::milliseconds(400));
}

TEST(ContentFaults, WildcardRulesAndReset) {
  TestService svc(WithFaults());
  Configure(svc, {{"path", "*"}, {"code", 503}, {"count", 100}});
  EXPECT_EQ(svc.Get("/app/common/getCommonInfo?infoCode=LXWM")["code"], 503);
  EXPECT_EQ(svc.Post("/app/user/login", json::object())["code"], 503);
  auto listed = svc.client().Get("/__faults");  // never faulted itself
  ASSERT_TRUE(listed);
  // The rule started with 100 uses and two requests, one GET and one POST, took one each, which
  // leaves 98. Reading the list did not use one.
  EXPECT_EQ(json::parse(listed->body)["data"], json::parse(R"([{"path":"*","remaining":98}])"));

  // Reset throws the rule away although it still had 98 uses left, so the next request is answered
  // normally.
  Configure(svc, {{"reset", true}});
  EXPECT_EQ(svc.Get("/app/common/getCommonInfo?infoCode=LXWM")["code"], 200);
}

TEST(ContentFaults, BadRulesAreRefused) {
  TestService svc(WithFaults());
  // Each entry breaks the rules in its own way: a missing or empty path, the fault address itself,
  // a count below 1, an impossible HTTP status, a negative delay, values of the wrong type, and a
  // body that is not an object.
  const json bad[] = {
      json::object(),
      {{"path", ""}, {"code", 500}},
      {{"path", "/__faults"}, {"code", 500}},
      {{"path", "/a"}, {"count", 0}},
      {{"path", "/a"}, {"httpStatus", 42}},
      {{"path", "/a"}, {"delayMs", -1}},
      {{"path", "/a"}, {"msg", 5}},
      {{"path", "/a"}, {"drop", "yes"}},
      json::array(),
  };
  for (const auto& rule : bad) EXPECT_EQ(Configure(svc, rule)["code"], 400) << rule.dump();
  // Text that is not JSON is sent directly, since Configure can send only what a json value dumps.
  auto raw = svc.client().Post("/__faults", "{nope", "application/json");
  ASSERT_TRUE(raw);
  EXPECT_EQ(json::parse(raw->body)["code"], 400);
  // A refused rule leaves no trace: after all the bad ones the list is an empty array.
  EXPECT_EQ(json::parse(svc.client().Get("/__faults")->body)["data"], json::array());
}

}  // namespace
}  // namespace content::testing
