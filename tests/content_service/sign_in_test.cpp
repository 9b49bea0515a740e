// Sign-in codes, sign-in, tokens and account removal over real HTTP.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "tests/content_service/test_service.h"

namespace content::testing {
namespace {

// Drives the service through its public endpoints and mostly judges the `code` in the JSON body,
// since TestService expects HTTP 200 even for refusals. The normal path is getSmsCode with type 1,
// then login with phone and code, which yields the token that later calls send as a Bearer header.
// A type 2 code is requested with that token and is spent by loginOff. Limits and lifetimes are
// set in ServiceOptions before a TestService is built, so a test that needs other values starts
// another service.
TEST(ContentSignIn, NewUserSignsInWithTheCodeAndHasNoBook) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  EXPECT_EQ(token.size(), 32u);  // 128 random bits in hex

  json info = svc.Get("/app/user/getInfo", token);
  ASSERT_EQ(info["code"], 200);
  EXPECT_FALSE(info["data"]["userId"].get<std::string>().empty());
  // The default nickname ends in the last four digits of the phone: 13812345678 gives 5678.
  EXPECT_EQ(info["data"]["nickName"], "学员5678");
  // The avatar comes back as an absolute URL, so the expected value has to be built from this
  // service's own base address.
  EXPECT_EQ(info["data"]["avatar"], svc.base() + "/data/avatars/avatar_01.png");

  json current = svc.Get("/app/level/getCurrent", token);
  ASSERT_EQ(current["code"], 200);
  // Having no book is a successful reply with an empty bookId, not an error.
  EXPECT_EQ(current["data"]["currentBook"]["bookId"], "");
  EXPECT_EQ(current["data"]["wordHasLearn"], 0);
  EXPECT_EQ(current["data"]["wordWaitForLearn"], 0);
}

// Only the first row is accepted. The refused rows use phones that have no code pending, so a 400
// cannot be mixed up with the 429 for asking twice. No token is sent, which is what the 401 row
// depends on.
TEST(ContentSignIn, CodeRequestsAreValidated) {
  TestService svc;
  struct Case {
    json body;
    int code;
  } cases[] = {
      {{{"phone", "13812345678"}, {"type", 1}}, 200},
      {{{"phone", "12812345678"}, {"type", 1}}, 400},   // second digit 2
      {{{"phone", "1381234567"}, {"type", 1}}, 400},    // 10 digits
      {{{"phone", "138123456789"}, {"type", 1}}, 400},  // 12 digits
      {{{"phone", "13912345678"}, {"type", 3}}, 400},   // no such purpose
      {{{"phone", "13912345678"}, {"type", "1"}}, 400}, // type is a number
      {{{"phone", "13912345678"}}, 400},
      {{{"phone", ""}, {"type", 2}}, 401},              // removal code needs a sign-in
  };
  for (const auto& c : cases) {
    json r = svc.Post("/app/common/getSmsCode", c.body);
    EXPECT_EQ(r["code"], c.code) << c.body.dump() << " -> " << r.dump();
    if (c.code != 200) {
      EXPECT_FALSE(r["msg"].get<std::string>().empty());
    }
  }
}

TEST(ContentSignIn, SecondCodeWithinTheIntervalIsRefusedPerPhoneAndPurpose) {
  TestService svc;
  json body = {{"phone", "13812345678"}, {"type", 1}};
  EXPECT_EQ(svc.Post("/app/common/getSmsCode", body)["code"], 200);
  json again = svc.Post("/app/common/getSmsCode", body);
  EXPECT_EQ(again["code"], 429);
  // Only the end of the message is matched, because the number of seconds before it depends on how
  // much time has passed.
  EXPECT_NE(again["msg"].get<std::string>().find("秒后再试"), std::string::npos) << again.dump();
  // Another phone is not held back.
  EXPECT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", "13912345678"}, {"type", 1}})["code"], 200);

  // With an interval of 0 the same body is accepted twice in a row, which ties the 429 above to
  // this option.
  ServiceOptions no_wait = DefaultOptions();
  no_wait.smsIntervalSeconds = 0;
  TestService quick(no_wait);
  EXPECT_EQ(quick.Post("/app/common/getSmsCode", body)["code"], 200);
  EXPECT_EQ(quick.Post("/app/common/getSmsCode", body)["code"], 200);
}

TEST(ContentSignIn, WrongCodesAreLimitedAndACodeSignsInOnce) {
  TestService svc;
  const std::string phone = "13812345678";
  ASSERT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", phone}, {"type", 1}})["code"], 200);
  // Four wrong tries get the plain "wrong code" message; the fifth, below, is the one that reports
  // too many tries.
  for (int i = 0; i < 4; ++i) {
    json wrong = svc.Post("/app/user/login", {{"phone", phone}, {"smsCode", "000000"}});
    EXPECT_EQ(wrong["code"], 400);
    EXPECT_EQ(wrong["msg"], "验证码错误");
  }
  json fifth = svc.Post("/app/user/login", {{"phone", phone}, {"smsCode", "000000"}});
  EXPECT_NE(fifth["msg"].get<std::string>().find("次数过多"), std::string::npos) << fifth.dump();
  // The right code no longer helps once the tries are used up.
  EXPECT_NE(svc.Post("/app/user/login", {{"phone", phone}, {"smsCode", kDevCode}})["code"], 200);

  // A second phone is used because the first one's code is used up by now.
  const std::string other = "13912345678";
  ASSERT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", other}, {"type", 1}})["code"], 200);
  EXPECT_EQ(svc.Post("/app/user/login", {{"phone", other}, {"smsCode", kDevCode}})["code"], 200);
  // The same phone and code that just signed in are refused, since a successful login consumes the
  // code.
  EXPECT_EQ(svc.Post("/app/user/login", {{"phone", other}, {"smsCode", kDevCode}})["code"], 400);
  // A code of another length is refused before it is checked.
  EXPECT_EQ(svc.Post("/app/user/login", {{"phone", other}, {"smsCode", "12345"}})["msg"], "请正确填写验证码");
}

TEST(ContentSignIn, CodeLimitsHoldAfterTheTriesRunOut) {
  const json body = {{"phone", "13812345678"}, {"type", 1}};
  // Spends one wrong try; callers that only want to use up tries ignore the reply.
  auto wrong = [](TestService& svc, const std::string& phone) {
    return svc.Post("/app/user/login", {{"phone", phone}, {"smsCode", "000000"}});
  };
  {
    TestService svc;
    ASSERT_EQ(svc.Post("/app/common/getSmsCode", body)["code"], 200);
    for (int i = 0; i < 5; ++i) wrong(svc, "13812345678");
    // Used-up tries must not open the way to a fresh code at once.
    EXPECT_EQ(svc.Post("/app/common/getSmsCode", body)["code"], 429);
    // Nor does a successful sign-in.
    svc.SignIn("13912345678");
    // SignIn already requested a code for this phone, so this is its second request within the
    // interval even though the first code has been used.
    EXPECT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", "13912345678"}, {"type", 1}})["code"], 429);
  }
  {
    ServiceOptions o = DefaultOptions();
    // Switching the interval off leaves the per-minute limit to explain the 429 below.
    o.smsIntervalSeconds = 0;
    o.smsPerMinute = 3;
    TestService svc(o);
    // Each request names a different phone, so the limit of 3 is counted across phones: three pass
    // and the fourth is refused.
    for (const char* phone : {"13800000001", "13800000002", "13800000003"})
      EXPECT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", phone}, {"type", 1}})["code"], 200) << phone;
    EXPECT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", "13800000004"}, {"type", 1}})["code"], 429);
  }
  {
    ServiceOptions o = DefaultOptions();
    o.smsIntervalSeconds = 0;
    // Seven is more than the five tries one code allows, so reaching it takes two codes and shows
    // that the count carries over: 5 on the first plus 2 on the second.
    o.smsWrongTriesPerHour = 7;
    TestService svc(o);
    const std::string phone = "13812345678";
    ASSERT_EQ(svc.Post("/app/common/getSmsCode", body)["code"], 200);
    for (int i = 0; i < 5; ++i) wrong(svc, phone);
    // The first code is used up, so the last two tries need a new one. That code still has tries
    // left afterwards, which means the refusal below comes from the hourly limit.
    ASSERT_EQ(svc.Post("/app/common/getSmsCode", body)["code"], 200);
    wrong(svc, phone);
    wrong(svc, phone);
    // Seven wrong codes within the hour: even the right code and a new code are refused.
    json right = svc.Post("/app/user/login", {{"phone", phone}, {"smsCode", kDevCode}});
    EXPECT_NE(right["code"], 200);
    // The text names the hour, which tells this refusal apart from the one for a single used-up
    // code.
    EXPECT_NE(right["msg"].get<std::string>().find("一小时"), std::string::npos) << right.dump();
    EXPECT_EQ(svc.Post("/app/common/getSmsCode", body)["code"], 429);
    EXPECT_EQ(svc.SignIn("13912345678").size(), 32u) << "another phone is not locked out";
  }
}

TEST(ContentSignIn, CodesAndTokensExpire) {
  ServiceOptions o = DefaultOptions();
  // One sleep of 2.1 seconds outlasts both lifetimes, 1 second for the code and 2 for the token.
  o.smsTtlSeconds = 1;
  o.tokenTtlSeconds = 2;
  TestService svc(o);
  // This phone requests a code but does not sign in, so the code is still unused when it expires.
  ASSERT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", "13812345678"}, {"type", 1}})["code"], 200);
  std::string token = svc.SignIn("13912345678");
  EXPECT_EQ(svc.Get("/app/user/getInfo", token)["code"], 200);
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  json late = svc.Post("/app/user/login", {{"phone", "13812345678"}, {"smsCode", kDevCode}});
  EXPECT_EQ(late["code"], 400);
  // A wrong code also gives 400, so the message is what shows that expiry was the reason.
  EXPECT_NE(late["msg"].get<std::string>().find("过期"), std::string::npos) << late.dump();
  json expired = svc.Get("/app/user/getInfo", token);
  EXPECT_EQ(expired["code"], 401);
}

TEST(ContentSignIn, MissingUnknownOrMalformedTokensGetBodyCode401) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  // Among these are a token of the right length that was never issued and a real one with an extra
  // character, so neither shape nor a matching prefix is enough.
  const std::string bad_tokens[] = {"", "0123456789abcdef0123456789abcdef", token + "x", "Bearer"};
  const char* gets[] = {"/app/user/getInfo", "/app/level/getCurrent", "/app/level/getLevelList?bookId=111",
                        "/app/book/getBooks", "/app/game/getGames?levelId=11101", "/app/common/getAllAvatar",
                        "/app/level/getRandomPlayers?count=3"};
  const char* posts[] = {"/app/book/changeBook", "/app/level/loadLevelData", "/app/level/commit", "/app/level/unlock",
                         "/app/member/updateInfo", "/app/common/commitSuggest", "/app/user/loginOff"};
  for (const auto& bad : bad_tokens) {
    for (const char* path : gets) EXPECT_EQ(svc.Get(path, bad)["code"], 401) << path << " with '" << bad << "'";
    // The empty object has none of the expected fields, so a 401 shows the sign-in is judged
    // before the body's content.
    for (const char* path : posts) EXPECT_EQ(svc.Post(path, json::object(), bad)["code"], 401) << path;
  }
  // A header without the Bearer scheme is no sign-in either.
  auto r = svc.client().Get("/app/user/getInfo", httplib::Headers{{"Authorization", token}});
  ASSERT_TRUE(r);
  EXPECT_EQ(json::parse(r->body)["code"], 401);
}

TEST(ContentSignIn, TokensAndCodesAreStoredOnlyAsHashes) {
  TempDir dir;
  ServiceOptions o = DefaultOptions();
  o.db = (dir.path() / "content.db").string();
  std::string token;
  {
    // The inner block destroys the service before the folder is read, so the scan does not race
    // with a running server.
    TestService svc(o);
    token = svc.SignIn("13812345678");
    // Signing in used up its own code, so this leaves an unused one pending when the service
    // stops.
    ASSERT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", ""}, {"type", 2}}, token)["code"], 200);
  }
  std::string bytes;
  // Every file in the folder is read, not just content.db, so copies in files the database keeps
  // beside it are found too.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    bytes += ss.str();
  }
  // With nothing read, both searches below would pass without proving anything.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find(token), std::string::npos);
  EXPECT_EQ(bytes.find(kDevCode), std::string::npos);
}

TEST(ContentSignIn, AccountRemovalNeedsTheRemovalCodeAndDeletesTheData) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  ASSERT_EQ(svc.Post("/app/level/commit",
                     {{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "1"}, {"gems", 40}, {"status", 1}}, token)["code"],
            200);
  // A sign-in code is not a removal code.
  EXPECT_NE(svc.Post("/app/user/loginOff", {{"smsCode", kDevCode}}, token)["code"], 200);
  ASSERT_EQ(svc.Post("/app/common/getSmsCode", {{"phone", ""}, {"type", 2}}, token)["code"], 200);
  // A wrong code must leave the account and its token working, as the next line checks, and the
  // pending removal code must still be accepted afterwards.
  EXPECT_EQ(svc.Post("/app/user/loginOff", {{"smsCode", "000000"}}, token)["code"], 400);
  EXPECT_EQ(svc.Get("/app/user/getInfo", token)["code"], 200);

  json removed = svc.Post("/app/user/loginOff", {{"smsCode", kDevCode}}, token);
  EXPECT_EQ(removed["code"], 200) << removed.dump();
  // The token stops working together with the account, long before it would have expired.
  EXPECT_EQ(svc.Get("/app/user/getInfo", token)["code"], 401);

  // Signing in again with the same phone starts from nothing.
  std::string fresh = svc.SignIn("13812345678");
  EXPECT_EQ(svc.Get("/app/level/getCurrent", fresh)["data"]["currentBook"]["bookId"], "");
  json levels = svc.Get("/app/level/getLevelList?bookId=111", fresh);
  // 40 gems were committed before the removal; a count of 0 shows that progress was not kept under
  // the phone number.
  EXPECT_EQ(levels["data"]["levels"][0]["gainGems"], 0);
}

}  // namespace
}  // namespace content::testing
