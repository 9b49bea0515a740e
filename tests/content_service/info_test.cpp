// Books, profile, avatars, players, info pages, feedback and the update check over HTTP.

#include <gtest/gtest.h>

#include <set>

#include "tests/content_service/test_service.h"

namespace content::testing {
namespace {

TEST(ContentInfo, BookTreeHasStagesEditionsAndBooks) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  json r = svc.Get("/app/book/getBooks", token);
  ASSERT_EQ(r["code"], 200) << r.dump();
  const json& sections = r["data"]["sections"];
  // ASSERT and not EXPECT, because the end of the test indexes the first section, edition and
  // book.
  ASSERT_GE(sections.size(), 2u);
  // Shared by all sections and editions: other requests name a book by its id alone, so an id must
  // be unique in the whole tree and not just within its edition.
  std::set<std::string> book_ids;
  for (const auto& s : sections) {
    EXPECT_FALSE(s["sectionName"].get<std::string>().empty());
    ASSERT_GE(s["editions"].size(), 2u) << s["sectionName"];
    for (const auto& e : s["editions"]) {
      ASSERT_GE(e["books"].size(), 2u) << e["editionName"];
      for (const auto& b : e["books"]) {
        EXPECT_TRUE(book_ids.insert(b["bookId"].get<std::string>()).second) << "book id twice: " << b["bookId"];
        // Every listed book can be chosen and has a level map of at least three levels.
        json levels = svc.Get("/app/level/getLevelList?bookId=" + b["bookId"].get<std::string>(), token);
        // Stops at the first book without a level list, because the next line reads the levels
        // from the same reply.
        ASSERT_EQ(levels["code"], 200) << b.dump();
        EXPECT_GE(levels["data"]["levels"].size(), 3u) << b["bookName"];
      }
    }
  }
  // The tree's order is part of the expectation: the first book is "111", which other tests choose
  // through SignInWithBook.
  EXPECT_EQ(sections[0]["editions"][0]["books"][0]["bookId"], "111");
}

TEST(ContentInfo, NicknameAndAvatarChangeOnlyToValidValues) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  json avatars = svc.Get("/app/common/getAllAvatar", token);
  ASSERT_EQ(avatars["code"], 200);
  // Must come before the next line, which takes the avatar at index 3.
  ASSERT_GE(avatars["data"].size(), 6u);
  const std::string chosen = avatars["data"][3];
  // Avatars are handed out as full addresses that begin with the service's own base, and a change
  // must send back one of them in exactly that form.
  EXPECT_EQ(chosen.rfind(svc.base() + "/data/avatars/", 0), 0u) << chosen;

  // The app sends both keys, the unchanged one as "".
  ASSERT_EQ(svc.Post("/app/member/updateInfo", {{"avatar", chosen}, {"nickName", ""}}, token)["code"], 200);
  ASSERT_EQ(svc.Post("/app/member/updateInfo", {{"avatar", ""}, {"nickName", "  小雨 "}}, token)["code"], 200);
  // Read after both updates: the empty nickname of the first and the empty avatar of the second
  // changed nothing, and the spaces around the nickname were trimmed before it was stored.
  json info = svc.Get("/app/user/getInfo", token)["data"];
  EXPECT_EQ(info["avatar"], chosen);
  EXPECT_EQ(info["nickName"], "小雨");

  struct Case {
    json body;
    const char* why;
  } refused[] = {
      {{{"avatar", ""}, {"nickName", ""}}, "nothing to change"},
      {{{"avatar", "http://evil.example/a.png"}, {"nickName", ""}}, "avatar not handed out by the service"},
      {{{"avatar", svc.base() + "/data/avatars/../../etc/passwd"}, {"nickName", ""}}, "avatar path outside the list"},
      {{{"avatar", ""}, {"nickName", "一二三四五六七八九十一二三四五六七"}}, "17 characters"},
      {{{"avatar", ""}, {"nickName", "bad\nname"}}, "control character"},
      {{{"avatar", ""}, {"nickName", 7}}, "not a text"},
  };
  // Each refusal must also carry a message, since the app has nothing but msg to show the user.
  for (const auto& c : refused) {
    json r = svc.Post("/app/member/updateInfo", c.body, token);
    EXPECT_EQ(r["code"], 400) << c.why << " -> " << r.dump();
    EXPECT_FALSE(r["msg"].get<std::string>().empty()) << c.why;
  }
  // A nickname of exactly 16 characters is fine.
  EXPECT_EQ(svc.Post("/app/member/updateInfo", {{"avatar", ""}, {"nickName", "一二三四五六七八九十一二三四五六"}}, token)["code"],
            200);
  // Neither the refused requests nor the nickname change, sent with an empty avatar, replaced the
  // chosen one.
  EXPECT_EQ(svc.Get("/app/user/getInfo", token)["data"]["avatar"], chosen);
}

TEST(ContentInfo, RandomPlayersAreDistinctAndCountIsChecked) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  json r = svc.Get("/app/level/getRandomPlayers?count=3", token);
  ASSERT_EQ(r["code"], 200) << r.dump();
  ASSERT_EQ(r["data"].size(), 3u);
  // A set drops repeats, so three players with distinct names give a size of 3, while a player
  // drawn twice would give 2.
  std::set<std::string> names;
  for (const auto& p : r["data"]) {
    names.insert(p["name"].get<std::string>());
    EXPECT_EQ(p["avatar"].get<std::string>().rfind(svc.base() + "/data/avatars/", 0), 0u);
  }
  EXPECT_EQ(names.size(), 3u);
  // The count must be a whole number within the allowed range, read to the end of the text. A
  // parser that stopped at the first non-digit would take "3;DROP" as 3.
  for (const char* bad : {"", "0", "-1", "abc", "999", "3;DROP"}) {
    json e = svc.Get(std::string("/app/level/getRandomPlayers?count=") + bad, token);
    EXPECT_EQ(e["code"], 400) << "count=" << bad;
  }
}

TEST(ContentInfo, CommonInfoGivesContactTextAndPageAddressesThatServeHtml) {
  TestService svc;
  // Sent without the common headers, so no sign-in is needed.
  json contact = svc.Get("/app/common/getCommonInfo?infoCode=LXWM");
  ASSERT_EQ(contact["code"], 200);
  // find returns npos when the text is absent, so "not npos" means that the text occurs somewhere
  // in the info.
  EXPECT_NE(contact["data"]["info"].get<std::string>().find("客服"), std::string::npos);
  // The app is called 单词乐园 on every page a user can open.
  EXPECT_NE(contact["data"]["info"].get<std::string>().find("单词乐园"), std::string::npos);

  // The first element spells out std::pair so that the list has a type; the other entries follow
  // it. Code and title are plain C string pointers.
  for (auto [code, title] : {std::pair{"GYWM", "关于我们"}, {"YSZC", "隐私政策"}, {"YHFWXY", "用户协议"}}) {
    json r = svc.Get(std::string("/app/common/getCommonInfo?infoCode=") + code);
    ASSERT_EQ(r["code"], 200) << code;
    std::string address = r["data"]["info"];
    // Has to hold before the base is cut off below, because the client is given a path and not a
    // full address.
    ASSERT_EQ(address.rfind(svc.base() + "/pages/", 0), 0u) << address;
    auto page = svc.client().Get(address.substr(svc.base().size()));
    ASSERT_TRUE(page) << address;
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(page->body.find(std::string("<title>") + title + "</title>"), std::string::npos) << page->body;
    // The code is wrapped in std::string to compare text, not pointers. For YSZC just the title is
    // checked.
    if (std::string(code) != "YSZC") {
      EXPECT_NE(page->body.find("单词乐园"), std::string::npos) << code;
    }
  }
  // An unknown code and a missing one are both bad input, reported in the body. An unknown page
  // further down is a real HTTP 404 instead.
  EXPECT_EQ(svc.Get("/app/common/getCommonInfo?infoCode=ABC")["code"], 400);
  EXPECT_EQ(svc.Get("/app/common/getCommonInfo")["code"], 400);
  auto missing = svc.client().Get("/pages/secret.html");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

TEST(ContentInfo, SuggestionsAreCheckedAndStored) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  EXPECT_EQ(svc.Post("/app/common/commitSuggest", {{"suggest", "希望增加更多单词"}}, token)["code"], 200);
  // Blank text counts as empty, so three spaces are refused just like a missing key.
  EXPECT_EQ(svc.Post("/app/common/commitSuggest", {{"suggest", "   "}}, token)["code"], 400);
  EXPECT_EQ(svc.Post("/app/common/commitSuggest", json::object(), token)["code"], 400);
  std::string longest, too_long;
  // Builds exactly 500 characters, which is 1500 bytes in UTF-8. That length is accepted and one
  // character more is refused, so the limit is in characters.
  for (int i = 0; i < 500; ++i) longest += "字";
  too_long = longest + "字";
  EXPECT_EQ(svc.Post("/app/common/commitSuggest", {{"suggest", longest}}, token)["code"], 200);
  json r = svc.Post("/app/common/commitSuggest", {{"suggest", too_long}}, token);
  EXPECT_EQ(r["code"], 400);
  EXPECT_EQ(r["msg"], "建议内容不能超过500个字");
  // Goes out as raw text because the bytes ff and fe never occur in UTF-8, and json::dump throws
  // on such a string by default. The service must answer 400 and not fail while storing it.
  EXPECT_EQ(svc.PostRaw("/app/common/commitSuggest", "{\"suggest\":\"\xff\xfe\"}", token)["code"], 400);
}

TEST(ContentInfo, UpdateCheckFollowsTheConfiguredVersion) {
  ServiceOptions o = DefaultOptions();
  o.latestVersion = "1.2.0";
  o.updateUrl = "https://example.com/get";
  o.updateMust = true;
  TestService svc(o);
  // Sends the version as the App-Version header, or no header at all for "", which stands for a
  // client that does not tell its version.
  auto check = [&](const std::string& version) {
    httplib::Headers h;
    if (!version.empty()) h.emplace("App-Version", version);
    auto r = svc.client().Get("/app/common/checkAppUpdate", h);
    EXPECT_TRUE(r);
    return r ? json::parse(r->body) : json();
  };
  json old = check("1.1.9");
  ASSERT_EQ(old["code"], 200);
  EXPECT_EQ(old["data"]["needUpdate"], 1);
  EXPECT_EQ(old["data"]["app"]["version"], "1.2.0");
  EXPECT_EQ(old["data"]["app"]["url"], "https://example.com/get");
  EXPECT_EQ(old["data"]["app"]["isMust"], 1);
  // Versions compare number by number: 1.10.0 is newer than 1.2.0 because 10 is greater than 2,
  // though as text it would sort first. A client without a version is not told to update.
  for (const char* current : {"1.2.0", "1.10.0", ""}) {
    json r = check(current);
    EXPECT_EQ(r["data"]["needUpdate"], 0) << current;
    // When no update is due the "app" key is absent, not empty or null.
    EXPECT_FALSE(r["data"].contains("app")) << current;
  }

  TestService plain;  // without --latest-version nobody is told to update
  auto r = plain.client().Get("/app/common/checkAppUpdate", httplib::Headers{{"App-Version", "0.0.1"}});
  ASSERT_TRUE(r);
  EXPECT_EQ(json::parse(r->body)["data"]["needUpdate"], 0);
}

TEST(ContentInfo, GamesListHasOneEntryPerGameCode) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  json r = svc.Get("/app/game/getGames?levelId=11101", token);
  ASSERT_EQ(r["code"], 200) << r.dump();
  std::set<std::string> codes;
  for (const auto& g : r["data"]["games"]) codes.insert(g["gameCode"].get<std::string>());
  // Comparing sets ignores the order of the list; the following lines pin the first entry
  // separately.
  EXPECT_EQ(codes, (std::set<std::string>{"dcll", "cyts", "kcxy", "pxfb", "dcqmp", "dcddp", "dcdjb", "dctcs"}));
  EXPECT_EQ(r["data"]["games"][0]["gameId"], "1");
  EXPECT_EQ(r["data"]["games"][0]["gameName"], "单词浏览");
  // A missing level id is bad input, 400, while an id that matches no level is 404.
  EXPECT_EQ(svc.Get("/app/game/getGames", token)["code"], 400);
  EXPECT_EQ(svc.Get("/app/game/getGames?levelId=nope", token)["code"], 404);
}

}  // namespace
}  // namespace content::testing
