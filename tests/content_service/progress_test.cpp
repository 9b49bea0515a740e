// Books, levels, commits and unlocks: the replies must agree with what the app applies
// locally after a commit (gems per level, per-game counters, learned words).

#include <gtest/gtest.h>

#include "tests/content_service/test_service.h"

namespace content::testing {
namespace {

// Sends one finished game: status 1 is a win and 0 a loss. The whole reply is returned, so a
// caller can expect a refusal as well as success.
json Commit(TestService& svc, const std::string& token, const std::string& level, int gems, int status,
            const std::string& game = "5", const std::string& book = "111") {
  return svc.Post("/app/level/commit",
                  {{"levelId", level}, {"bookId", book}, {"gameId", game}, {"gems", gems}, {"status", status}}, token);
}

json Levels(TestService& svc, const std::string& token, const std::string& book = "111") {
  json r = svc.Get("/app/level/getLevelList?bookId=" + book, token);
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_EQ(r["code"], 200) << r.dump();
  return r["data"]["levels"];
}

json Game(TestService& svc, const std::string& token, const std::string& level, const std::string& gameId) {
  // Keep the reply alive: a range-for over a member of a temporary would dangle.
  json reply = svc.Get("/app/game/getGames?levelId=" + level, token);
  for (const auto& g : reply["data"]["games"])
    if (g["gameId"] == gameId) return g;
  // An unknown game id fails the test here; the null json returned then makes the caller's
  // comparisons fail too, without throwing.
  ADD_FAILURE() << "no game " << gameId;
  return json();
}

TEST(ContentProgress, ChangingTheBookSetsTheCurrentBookAndItsCounters) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  // An id that matches no book is 404, while an empty one is bad input and gives 400.
  EXPECT_EQ(svc.Post("/app/book/changeBook", {{"bookId", "999"}}, token)["code"], 404);
  EXPECT_EQ(svc.Post("/app/book/changeBook", {{"bookId", ""}}, token)["code"], 400);
  // Before a book is chosen, currentBook is still present with an empty id. This also shows that
  // the two refused changes stored nothing.
  EXPECT_EQ(svc.Get("/app/level/getCurrent", token)["data"]["currentBook"]["bookId"], "");

  ASSERT_EQ(svc.Post("/app/book/changeBook", {{"bookId", "211"}}, token)["code"], 200);
  json current = svc.Get("/app/level/getCurrent", token);
  EXPECT_EQ(current["data"]["currentBook"]["bookId"], "211");
  EXPECT_EQ(current["data"]["currentBook"]["bookName"], "人教版八年级上");
  EXPECT_EQ(current["data"]["wordHasLearn"], 0);
  // Nothing is learned yet, so the waiting count is the number of words in the whole book.
  EXPECT_EQ(current["data"]["wordWaitForLearn"], 72);
}

TEST(ContentProgress, LevelListOpensOnlyTheFirstLevelOfANewUser) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  json levels = Levels(svc, token);
  ASSERT_GE(levels.size(), 6u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Status 1 means open and 0 locked. A new user can enter just the first level, and the others
    // wait to be unlocked.
    EXPECT_EQ(levels[i]["status"], i == 0 ? 1 : 0) << i;
    EXPECT_EQ(levels[i]["gainGems"], 0);
    EXPECT_GT(levels[i]["targetGems"].get<int>(), 0);
    EXPECT_GE(levels[i]["wordCount"].get<int>(), 12);
    EXPECT_FALSE(levels[i]["unit"].get<std::string>().empty());
  }
  json list = svc.Get("/app/level/getLevelList?bookId=111", token);
  EXPECT_EQ(list["data"]["total"], levels.size());
  EXPECT_EQ(svc.Get("/app/level/getLevelList", token)["code"], 400);
  EXPECT_EQ(svc.Get("/app/level/getLevelList?bookId=nope", token)["code"], 404);
}

TEST(ContentProgress, CommitsAgreeWithTheLocalGemUpdate) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  // The target and word count are read from the service and not written into the test, so it keeps
  // working when the level content changes.
  int target = Levels(svc, token)[0]["targetGems"];
  int words = Levels(svc, token)[0]["wordCount"];
  json current = svc.Get("/app/level/getCurrent", token)["data"];
  // With nothing learned yet, this is the total that learned and waiting words must keep adding up
  // to below.
  int total = current["wordWaitForLearn"];

  // A lost game counts one play and no gems.
  ASSERT_EQ(Commit(svc, token, "11101", 0, 0)["code"], 200);
  json game = Game(svc, token, "11101", "5");
  EXPECT_EQ(game["totalPlayCount"], 1);
  EXPECT_EQ(game["totalWinCount"], 0);
  EXPECT_EQ(game["totalGems"], 0);

  ASSERT_EQ(Commit(svc, token, "11101", target - 5, 1)["code"], 200);
  game = Game(svc, token, "11101", "5");
  // The loss and this win make two plays but one win, and just the win adds gems.
  EXPECT_EQ(game["totalPlayCount"], 2);
  EXPECT_EQ(game["totalWinCount"], 1);
  EXPECT_EQ(game["totalGems"], target - 5);
  EXPECT_EQ(Game(svc, token, "11101", "1")["totalPlayCount"], 0);  // other games untouched
  EXPECT_EQ(Levels(svc, token)[0]["gainGems"], target - 5);
  // At five gems below the target no word counts as learned: words move as a whole level, not in
  // proportion to the gems.
  EXPECT_EQ(svc.Get("/app/level/getCurrent", token)["data"]["wordHasLearn"], 0);

  // Reaching the target moves the level's words to learned.
  ASSERT_EQ(Commit(svc, token, "11101", 5, 1, "8")["code"], 200);
  current = svc.Get("/app/level/getCurrent", token)["data"];
  // Gems of different games add up for the level: target - 5 from game "5" and 5 from game "8"
  // reach the target exactly, which is enough.
  EXPECT_EQ(current["wordHasLearn"], words);
  EXPECT_EQ(current["wordWaitForLearn"], total - words);
  EXPECT_EQ(Levels(svc, token)[0]["gainGems"], target);

  // Replaying a completed level counts its words once only.
  ASSERT_EQ(Commit(svc, token, "11101", 10, 1)["code"], 200);
  current = svc.Get("/app/level/getCurrent", token)["data"];
  // The 10 extra gems leave both word counts as they were; counting again would push learned plus
  // waiting past the total.
  EXPECT_EQ(current["wordHasLearn"], words);
  EXPECT_EQ(current["wordWaitForLearn"], total - words);
}

TEST(ContentProgress, CommitInputIsValidated) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  // Each case holds one problem, so the code points to its cause: 404 for an unknown level, 403
  // for a locked one, and 400 for a level of another book, an unknown game, negative gems, gems as
  // text, or a status that is missing or neither 0 nor 1.
  struct Case {
    json body;
    int code;
  } cases[] = {
      {{{"levelId", "nope"}, {"bookId", "111"}, {"gameId", "1"}, {"gems", 1}, {"status", 1}}, 404},
      {{{"levelId", "11101"}, {"bookId", "211"}, {"gameId", "1"}, {"gems", 1}, {"status", 1}}, 400},
      {{{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "9"}, {"gems", 1}, {"status", 1}}, 400},
      {{{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "1"}, {"gems", -1}, {"status", 1}}, 400},
      {{{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "1"}, {"gems", "5"}, {"status", 1}}, 400},
      {{{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "1"}, {"gems", 5}, {"status", 2}}, 400},
      {{{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "1"}, {"gems", 5}}, 400},
      {{{"levelId", "11102"}, {"bookId", "111"}, {"gameId", "1"}, {"gems", 5}, {"status", 1}}, 403},  // locked
  };
  for (const auto& c : cases) {
    json r = svc.Post("/app/level/commit", c.body, token);
    EXPECT_EQ(r["code"], c.code) << c.body.dump() << " -> " << r.dump();
    EXPECT_FALSE(r["msg"].get<std::string>().empty());
  }
  EXPECT_EQ(Levels(svc, token)[0]["gainGems"], 0);  // nothing was recorded
}

// A commit with an Idempotency-Key is recorded once per key and user; a resend answers
// success. Keys of another user or another game do not collide.
TEST(ContentProgress, ResentCommitWithTheSameKeyCountsOnce) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  std::string other = svc.SignInWithBook("13912345678", "111");
  const json body = {{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "5"}, {"gems", 12}, {"status", 1}};
  // Builds the request by hand because Commit has no way to add a header. A lost reply gives a
  // null json, which fails the caller's check of the code.
  auto send = [&](const std::string& who, const std::string& key) {
    httplib::Headers headers{{"Authorization", "Bearer " + who}, {"Idempotency-Key", key}};
    auto r = svc.client().Post("/app/level/commit", headers, body.dump(), "application/json");
    return r ? json::parse(r->body) : json();
  };
  const std::string key(32, 'a');
  EXPECT_EQ(send(token, key)["code"], 200);
  EXPECT_EQ(send(token, key)["code"], 200);
  // Both sends were answered with 200, yet the level holds 12 gems and not 24. The resend gets the
  // success a client needs to stop retrying.
  EXPECT_EQ(Levels(svc, token)[0]["gainGems"], 12);
  EXPECT_EQ(Game(svc, token, "11101", "5")["totalPlayCount"], 1);

  EXPECT_EQ(send(other, key)["code"], 200) << "keys are per user";
  EXPECT_EQ(Levels(svc, other)[0]["gainGems"], 12);
  EXPECT_EQ(send(token, std::string(32, 'b'))["code"], 200) << "a new game, a new key";
  // The new key counts as a new game although the body is identical: 12 + 12 = 24.
  EXPECT_EQ(Levels(svc, token)[0]["gainGems"], 24);
  ASSERT_EQ(Commit(svc, token, "11101", 1, 1)["code"], 200) << "no key: every commit counts";
  ASSERT_EQ(Commit(svc, token, "11101", 1, 1)["code"], 200);
  // Two identical commits without a key both count: 24 + 1 + 1 = 26.
  EXPECT_EQ(Levels(svc, token)[0]["gainGems"], 26);

  // A key of 129 characters is refused as bad input instead of being shortened, since cutting keys
  // could make two different ones equal. The total stays at 26.
  json tooLong = send(token, std::string(129, 'c'));
  EXPECT_EQ(tooLong["code"], 400) << tooLong.dump();
  EXPECT_EQ(Levels(svc, token)[0]["gainGems"], 26);
}

TEST(ContentProgress, UnlockNeedsThePreviousLevelAtItsTarget) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  int target = Levels(svc, token)[0]["targetGems"];

  // The level before it is open but has no gems yet, so the message names the target still to be
  // reached.
  json early = svc.Post("/app/level/unlock", {{"levelId", "11102"}}, token);
  EXPECT_EQ(early["code"], 403);
  EXPECT_EQ(early["msg"], "前一关卡达到" + std::to_string(target) + "宝石解锁该关卡！");
  // Level 11103 follows a level that is itself locked, so the message asks for that one to be
  // unlocked first and names no gem target.
  EXPECT_EQ(svc.Post("/app/level/unlock", {{"levelId", "11103"}}, token)["msg"], "请先解锁前置关卡！");
  // The lock also covers the content: a locked level cannot be loaded by asking for its id
  // directly.
  EXPECT_EQ(svc.Post("/app/level/loadLevelData", {{"levelId", "11102"}}, token)["code"], 403);

  // Exactly the target is enough. The commit comes first because the unlock request checks the
  // gems recorded for the previous level.
  ASSERT_EQ(Commit(svc, token, "11101", target, 1)["code"], 200);
  EXPECT_EQ(svc.Post("/app/level/unlock", {{"levelId", "11102"}}, token)["code"], 200);
  json levels = Levels(svc, token);
  EXPECT_EQ(levels[1]["status"], 1);
  // One unlock opens one level; the next stays locked until its own turn.
  EXPECT_EQ(levels[2]["status"], 0);
  EXPECT_EQ(svc.Post("/app/level/loadLevelData", {{"levelId", "11102"}}, token)["code"], 200);
  // Unlocking an open level is harmless; an unknown one is an error.
  EXPECT_EQ(svc.Post("/app/level/unlock", {{"levelId", "11101"}}, token)["code"], 200);
  EXPECT_EQ(svc.Post("/app/level/unlock", {{"levelId", "nope"}}, token)["code"], 404);
}

TEST(ContentProgress, LevelContentCarriesEveryWordFieldAndMediaAddresses) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  json r = svc.Post("/app/level/loadLevelData", {{"levelId", "11106"}}, token);
  EXPECT_EQ(r["code"], 403);  // still locked
  r = svc.Post("/app/level/loadLevelData", {{"levelId", "11101"}}, token);
  ASSERT_EQ(r["code"], 200) << r.dump();
  const json& elements = r["data"]["elements"];
  ASSERT_EQ(elements.size(), 12u);
  // The folder and unit make up the part of the address shared by the level's media; sound,
  // translation and picture differ after it.
  const std::string unit = svc.base() + "/data/jijiaoban3qidian_3_shang/unit_1/";
  const json& hello = elements[0];
  EXPECT_EQ(hello["elementEn"], "hello");
  EXPECT_EQ(hello["meaningZhEasy"], "喂；你好（表示问候等）");
  EXPECT_EQ(hello["elementTear"], json({"h", "e", "l", "l", "o"}));
  EXPECT_EQ(hello["voiceEn"], unit + "audios_en/hello.mp3");
  EXPECT_EQ(hello["voiceZh"], unit + "audios_zh/hello.mp3");
  EXPECT_EQ(hello["image"], unit + "images/hello.jpg");
  EXPECT_EQ(hello["voiceSentence1"], unit + "audios_en/segment_01.mp3");
  EXPECT_EQ(hello["voiceSentence2Zh"], unit + "audios_zh/segment_51.mp3");
  // Checks the text fields of all twelve words, and the failure message names the word and the
  // key.
  for (const auto& e : elements) {
    for (const char* key : {"elementEn", "meaningZh", "pronunciation", "partOfSpeech", "meaningZhEasy", "sentence1",
                            "sentence1Zh", "sentence2", "sentence2Zh", "rootsAffixes"})
      EXPECT_FALSE(e[key].get<std::string>().empty()) << e["elementEn"] << " " << key;
    EXPECT_EQ(e["pronunciation"].get<std::string>().front(), '/');
  }
  ASSERT_EQ(r["data"]["players"].size(), 3u);
  EXPECT_FALSE(r["data"]["players"][0]["name"].get<std::string>().empty());

  // Phrases keep their space in the text and use "_" in file names.
  ASSERT_EQ(Commit(svc, token, "11101", 100, 1)["code"], 200);
  // The order matters: each level can be unlocked just after the one before it has reached its
  // target. The 100 gems must cover every target, or the next unlock would stop the test.
  for (const char* level : {"11102", "11103", "11104", "11105", "11106"}) {
    ASSERT_EQ(svc.Post("/app/level/unlock", {{"levelId", level}}, token)["code"], 200) << level;
    ASSERT_EQ(Commit(svc, token, level, 100, 1)["code"], 200);
  }
  // Copies the elements out of the temporary reply, so the loop below does not run over a
  // destroyed value.
  json food = svc.Post("/app/level/loadLevelData", {{"levelId", "11106"}}, token)["data"]["elements"];
  // Without this flag the loop would pass silently if the phrase were missing from the level.
  bool found = false;
  for (const auto& e : food) {
    if (e["elementEn"] != "ice cream") continue;
    found = true;
    EXPECT_EQ(e["elementType"], 2);
    EXPECT_EQ(e["voiceEn"], svc.base() + "/data/jijiaoban3qidian_3_shang/unit_6/audios_en/ice_cream.mp3");
  }
  EXPECT_TRUE(found);
  // All the levels were brought to their targets, so no word of the book is left waiting.
  EXPECT_EQ(svc.Get("/app/level/getCurrent", token)["data"]["wordWaitForLearn"], 0);
}

TEST(ContentProgress, DataSurvivesARestartWithAFileDatabase) {
  TempDir dir;
  ServiceOptions o = DefaultOptions();
  // A database file in the temporary folder, so the second service can open what the first one
  // wrote.
  o.db = (dir.path() / "content.db").string();
  std::string token;
  {
    // The inner block destroys this service before the second one starts on the same file. The
    // token is declared outside because it is used again afterwards.
    TestService svc(o);
    token = svc.SignInWithBook("13812345678", "111");
    ASSERT_EQ(Commit(svc, token, "11101", 100, 1)["code"], 200);
    ASSERT_EQ(svc.Post("/app/level/unlock", {{"levelId", "11102"}}, token)["code"], 200);
    ASSERT_EQ(svc.Post("/app/member/updateInfo", {{"avatar", ""}, {"nickName", "小雨"}}, token)["code"], 200);
  }
  // Built from the same options, and no new sign-in follows: the old token alone must give access
  // to the stored profile, book, gems, unlocks and game counters.
  TestService again(o);
  json info = again.Get("/app/user/getInfo", token);
  ASSERT_EQ(info["code"], 200) << "the token must outlive the restart";
  EXPECT_EQ(info["data"]["nickName"], "小雨");
  EXPECT_EQ(again.Get("/app/level/getCurrent", token)["data"]["currentBook"]["bookId"], "111");
  json levels = Levels(again, token);
  EXPECT_EQ(levels[0]["gainGems"], 100);
  EXPECT_EQ(levels[1]["status"], 1);
  EXPECT_EQ(Game(again, token, "11101", "5")["totalWinCount"], 1);
}

}  // namespace
}  // namespace content::testing
