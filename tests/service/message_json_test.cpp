/*
 * Fixes the JSON form of the service's messages in both directions. FromJson turns reply text into
 * typed records, tolerating unknown, missing and null keys but throwing JsonDecodeError on wrong
 * types and broken text. ToJson writes request bodies with unset fields included, while
 * ToQueryParameters leaves unset fields out. The final test covers the update helpers, whose
 * download address depends on the process-wide platform name.
 */
#include <gtest/gtest.h>

#include <string>

#include "service/messages/messages.h"
#include "engine/platform/platform.h"
#include "service/store_config.h"

namespace ScenesScripts::PublicServer {
namespace {

// Unknown keys sit at three depths here: beside "data", inside it and inside a level. The second
// level carries nothing but its id, so its other fields keep their defaults.
TEST(MessageJson, ReplyWithExtraKeyDecodesAsWithoutIt) {
  auto reply = FromJson<LevelListResponseModel>(R"({
      "code": 200, "msg": "ok", "unknown": {"deep": [1, 2]},
      "data": {"total": 2, "extra": "x", "levels": [
        {"levelId": "7", "levelName": "第七关", "wordCount": 15, "targetGems": 100,
         "gainGems": 20, "status": 0, "unit": "Unit 1", "colour": "red"},
        {"levelId": "8"}]}})");
  EXPECT_EQ(reply.code, 200);
  EXPECT_EQ(reply.msg, "ok");
  ASSERT_TRUE(reply.data);
  EXPECT_EQ(reply.data->total, 2);
  ASSERT_EQ(reply.data->levels.size(), 2u);
  const LevelModel& first = *reply.data->levels[0];
  EXPECT_EQ(first.levelId, "7");
  EXPECT_EQ(first.levelName, "第七关");
  EXPECT_EQ(first.wordCount, 15);
  EXPECT_EQ(first.targetGems, 100);
  EXPECT_EQ(first.gainGems, 20);
  // The reply's status 0 is what makes this level locked.
  EXPECT_TRUE(first.IsLock());
  EXPECT_EQ(first.unit, "Unit 1");
  EXPECT_EQ(reply.data->levels[1]->levelId, "8");
  EXPECT_EQ(reply.data->levels[1]->wordCount, 0);
}

TEST(MessageJson, MissingKeysAndNullsLeaveEmptyValues) {
  auto bare = FromJson<CheckAppUpdateResponseModel>(R"({"code": 500})");
  EXPECT_EQ(bare.code, 500);
  EXPECT_FALSE(bare.msg.has_value());  // the request layer then says "Unknown error"
  EXPECT_FALSE(bare.data);

  auto noCode = FromJson<BaseResponseModel>("{}");
  EXPECT_EQ(noCode.code, 0);

  // An explicit null counts like a missing key: msg holds no value and app stays a null pointer.
  // The data record itself exists, so IsNeedUpdate() must cope with a missing app and a needUpdate
  // that was not sent.
  auto update = FromJson<CheckAppUpdateResponseModel>(R"({"code":200,"msg":null,"data":{"app":null}})");
  EXPECT_FALSE(update.msg.has_value());
  ASSERT_TRUE(update.data);
  EXPECT_FALSE(update.data->app);
  EXPECT_FALSE(update.data->IsNeedUpdate());

  auto level = FromJson<LoadLevelDataResponseModel>(
      R"({"code":200,"data":{"elements":[{"elementEn":"hello","elementTear":["h","e"]}]}})");
  ASSERT_TRUE(level.data);
  EXPECT_TRUE(level.data->players.empty());
  ASSERT_EQ(level.data->elements.size(), 1u);
  const Element& hello = *level.data->elements[0];
  EXPECT_EQ(hello.elementEn, "hello");
  EXPECT_EQ(hello.elementTear, (std::vector<std::string>{"h", "e"}));
  EXPECT_EQ(hello.meaningZhEasy, "");
  EXPECT_EQ(hello.elementType, 0);
}

TEST(MessageJson, WrongTypesAndBadTextAreDecodeErrors) {
  struct Case {
    const char* name;
    const char* text;
    const char* mentions;
  };
  // The third column is text the error must contain, so that a log names the offending key. 200.5
  // must not be cut to 200, and 99999999999 must not wrap, being above the int limit of
  // 2147483647. Text that is no JSON at all, the empty body included, has no key to name and
  // reports a parse error.
  const Case cases[] = {
      {"code as text", R"({"code":"200","msg":"ok"})", "code"},
      {"code with fraction", R"({"code":200.5})", "code"},
      {"code beyond int", R"({"code":99999999999})", "code"},
      {"text as number", R"({"code":200,"data":{"userId":5}})", "userId"},
      {"list as object", R"({"code":200,"data":{"levels":{}}})", "levels"},
      {"record as text", R"({"code":200,"data":"none"})", "data"},
      {"not an object", R"([1,2])", "top level: type must be object"},
      {"not JSON", "<html>502 Bad Gateway</html>", "parse"},
      {"empty body", "", "parse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // userId belongs to the user info record, so this case needs a different reply type from the
      // others.
      if (std::string(c.name) == "text as number") {
        FromJson<UserInfoResponseModel>(c.text);
      } else {
        FromJson<LevelListResponseModel>(c.text);
      }
      // Reached when nothing was thrown. It does not end the test, so the remaining cases still
      // run.
      ADD_FAILURE() << "decoded without error";
    } catch (const JsonDecodeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

TEST(MessageJson, BodyHoldsEveryFieldInDeclarationOrder) {
  ChangeUserInfoRequestModel nickOnly;
  nickOnly.nickName = "小明";
  // The unset avatar is sent as an empty string, and it comes first because of its place in the
  // struct, not because of what was set.
  EXPECT_EQ(ToJson(nickOnly), R"({"avatar":"","nickName":"小明"})");

  ChangeUserInfoRequestModel avatarOnly;
  avatarOnly.avatar = "http://a/b.png";
  EXPECT_EQ(ToJson(avatarOnly), R"({"avatar":"http://a/b.png","nickName":""})");

  // Filled by position, so reordering the struct's members changes both this initialiser and the
  // expected text.
  CommitRequestModel commit{"3", "book-1", "5", 12, 1};
  EXPECT_EQ(ToJson(commit), R"({"levelId":"3","bookId":"book-1","gameId":"5","gems":12,"status":1})");

  CommitSuggestRequestModel suggest;
  // A lone 0xFF is not valid UTF-8. It is written as U+FFFD, the bytes EF BF BD, instead of making
  // the whole request fail. The space after each escape matters: a hex escape would otherwise
  // swallow the "b" of "byte".
  suggest.suggest = std::string("bad \xff byte \"quoted\"");
  EXPECT_EQ(ToJson(suggest), "{\"suggest\":\"bad \xEF\xBF\xBD byte \\\"quoted\\\"\"}");
}

TEST(MessageJson, QueryCarriesOnlySetFields) {
  LevelListRequestModel levelList;
  levelList.bookId = "12";
  EXPECT_EQ(ToQueryParameters(levelList), (QueryParameters{{"bookId", "12"}}));

  EXPECT_TRUE(ToQueryParameters(GetGamesRequestModel{}).empty());
  // Query values are text, so the number 3 becomes "3".
  EXPECT_EQ(ToQueryParameters(GetRandomPlayersRequestModel{3}), (QueryParameters{{"count", "3"}}));

  GetCommonInfoRequestModel info;
  info.infoCode = std::string(ToString(CommonInfoParameter::YHFWXY));
  EXPECT_EQ(ToQueryParameters(info), (QueryParameters{{"infoCode", "YHFWXY"}}));
}

TEST(MessageJson, RecordsRoundTripThroughTheirOwnJson) {
  // Covers what a plain ASCII record would miss: a list of parts, nested shared records and
  // phonetic letters outside ASCII.
  LevelData level;
  auto element = std::make_shared<Element>();
  element->elementEn = "ice cream";
  element->elementTear = {"ice", "cream"};
  element->pronunciation = "/aɪs kriːm/";
  level.elements.push_back(element);
  level.players.push_back(std::make_shared<Player>(Player{"Player1", "http://x/avatar1.png"}));
  auto back = FromJson<LevelData>(ToJson(level));
  ASSERT_EQ(back.elements.size(), 1u);
  EXPECT_EQ(back.elements[0]->elementTear, element->elementTear);
  EXPECT_EQ(back.elements[0]->pronunciation, "/aɪs kriːm/");
  ASSERT_EQ(back.players.size(), 1u);
  EXPECT_EQ(back.players[0]->avatar, "http://x/avatar1.png");
}

TEST(MessageJson, UpdateHelpers) {
  auto withApp = FromJson<CheckAppUpdateResponseData>(
      R"({"needUpdate":1,"app":{"version":"2.0","url":"http://dl/app","isMust":1}})");
  EXPECT_TRUE(withApp.IsNeedUpdate());
  EXPECT_TRUE(withApp.IsMastUpdate());
  // An update is announced but without an app record, so there is no isMust to read and the update
  // is not forced.
  CheckAppUpdateResponseData noApp;
  noApp.needUpdate = 1;
  EXPECT_FALSE(noApp.IsMastUpdate());

  // On Android the address comes from the reply, and is empty without an app record. On iPhone the
  // store page is used whatever the reply holds.
  engine::Platform::SetRuntimePlatform("Android");
  EXPECT_EQ(withApp.GetUpdateUrl(), "http://dl/app");
  EXPECT_EQ(noApp.GetUpdateUrl(), "");
  engine::Platform::SetRuntimePlatform("IPhonePlayer");
  EXPECT_EQ(withApp.GetUpdateUrl(), Config::StoreConfig::StorePageUrl);
  EXPECT_EQ(noApp.GetUpdateUrl(), Config::StoreConfig::StorePageUrl);
  // The platform name is shared by the whole process, so it is emptied again for the tests that
  // follow.
  engine::Platform::SetRuntimePlatform("");

  withApp.app->isMust = 0;
  EXPECT_FALSE(withApp.IsMastUpdate());
}

}  // namespace
}  // namespace ScenesScripts::PublicServer
