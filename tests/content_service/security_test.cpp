// Bad input from a client: malformed bodies, oversize bodies, unknown paths, injected
// SQL and media paths that try to leave the media root.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/content_service/test_service.h"

namespace content::testing {
namespace {

const char* const kPostEndpoints[] = {
    "/app/common/getSmsCode", "/app/user/login",       "/app/book/changeBook",   "/app/level/loadLevelData",
    "/app/member/updateInfo", "/app/level/commit",     "/app/level/unlock",      "/app/common/commitSuggest",
    "/app/user/loginOff",
};

TEST(ContentBadInput, MalformedOrNonObjectBodiesGetBodyCode400WithAMessage) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  for (const char* body : {"{bad", "[1,2]", "\"text\"", "42", "{\"phone\":", "null"}) {
    for (const char* path : kPostEndpoints) {
      json r = svc.PostRaw(path, body, token);
      EXPECT_EQ(r["code"], 400) << path << " with " << body;
      EXPECT_FALSE(r.value("msg", "").empty()) << path;
    }
  }
  // Fields of the wrong type are refused the same way, never read as something else.
  EXPECT_EQ(svc.Post("/app/user/login", {{"phone", 13812345678LL}, {"smsCode", kDevCode}})["code"], 400);
  EXPECT_EQ(svc.Post("/app/book/changeBook", {{"bookId", json::array({"111"})}}, token)["code"], 400);
  EXPECT_EQ(svc.Post("/app/level/commit",
                     {{"levelId", "11101"}, {"bookId", "111"}, {"gameId", "1"}, {"gems", 1.5}, {"status", 1}}, token)["code"],
            400);
}

TEST(ContentBadInput, BodyOverOneMebibyteGetsHttp413) {
  TestService svc;
  std::string token = svc.SignIn("13812345678");
  std::string big = "{\"suggest\":\"" + std::string((1 << 20) + 16, 'a') + "\"}";
  auto r = svc.client().Post("/app/common/commitSuggest", httplib::Headers{{"Authorization", "Bearer " + token}}, big,
                             "application/json");
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  EXPECT_EQ(r->status, 413);
  EXPECT_EQ(json::parse(r->body)["code"], 413);

  // Just under the limit is read (and then refused for its length, not its size).
  std::string fits = "{\"suggest\":\"" + std::string((1 << 20) - 64, 'a') + "\"}";
  json ok = svc.PostRaw("/app/common/commitSuggest", fits, token);
  EXPECT_EQ(ok["code"], 400);
  EXPECT_EQ(ok["msg"], "建议内容不能超过500个字");
}

TEST(ContentBadInput, UnknownPathsGetHttp404) {
  TestService svc;
  for (const char* path : {"/", "/app", "/app/user/unknown", "/app/level/getLevelList/extra", "/APP/USER/GETINFO"}) {
    auto r = svc.client().Get(path);
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 404) << path;
    EXPECT_EQ(json::parse(r->body)["code"], 404) << path;
  }
  // A known path with the wrong method is not served either.
  auto r = svc.client().Get("/app/user/login");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 404);
}

TEST(ContentBadInput, InjectedSqlIsOnlyData) {
  TestService svc;
  std::string token = svc.SignInWithBook("13812345678", "111");
  const std::string injected = "111' OR '1'='1";
  EXPECT_EQ(svc.Post("/app/book/changeBook", {{"bookId", injected}}, token)["code"], 404);
  EXPECT_EQ(svc.Get("/app/level/getLevelList?bookId=111%27%20OR%20%271%27%3D%271", token)["code"], 404);
  EXPECT_EQ(svc.Get("/app/game/getGames?levelId=11101%27--", token)["code"], 404);

  // Quotes and statement breaks are stored and returned as typed.
  const std::string nick = "O'Neil\"--";
  ASSERT_EQ(svc.Post("/app/member/updateInfo", {{"avatar", ""}, {"nickName", nick}}, token)["code"], 200);
  EXPECT_EQ(svc.Get("/app/user/getInfo", token)["data"]["nickName"], nick);
  EXPECT_EQ(svc.Post("/app/common/commitSuggest", {{"suggest", "'); DROP TABLE users;--"}}, token)["code"], 200);
  EXPECT_EQ(svc.Get("/app/level/getCurrent", token)["data"]["currentBook"]["bookId"], "111");
  // The users table is still there for a second account.
  EXPECT_EQ(svc.Get("/app/user/getInfo", svc.SignIn("13912345678"))["code"], 200);
}

TEST(ContentBadInput, MediaPathsCannotLeaveTheMediaRoot) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "media/avatars");
  std::ofstream(dir.path() / "media/avatars/a.png") << "inside";
  std::ofstream(dir.path() / "secret.txt") << "outside";
  std::filesystem::create_symlink(dir.path() / "secret.txt", dir.path() / "media/avatars/link.png");
  std::ofstream(dir.path() / "media/.hidden") << "hidden";

  ServiceOptions o = DefaultOptions();
  o.mediaDir = (dir.path() / "media").string();
  TestService svc(o);
  auto served = svc.client().Get("/data/avatars/a.png");
  ASSERT_TRUE(served);
  EXPECT_EQ(served->status, 200);
  EXPECT_EQ(served->body, "inside");
  EXPECT_EQ(served->get_header_value("Content-Type"), "image/png");

  const char* attempts[] = {
      "/data/../secret.txt",          "/data/avatars/../../secret.txt", "/data/%2e%2e/secret.txt",
      "/data/avatars/..%2f..%2fsecret.txt", "/data/avatars/link.png",   "/data/.hidden",
      "/data//etc/passwd",            "/data/avatars/",                  "/data/avatars/a.png%00.txt",
      "/data/avatars\\..\\..\\secret.txt",
  };
  for (const char* path : attempts) {
    // Sent byte for byte, so no client tidies the path first.
    int status = RawRequestStatus(svc.port(), std::string("GET ") + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(status == 404 || status == 400) << path << " -> " << status;
  }
}

}  // namespace
}  // namespace content::testing
