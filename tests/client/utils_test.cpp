// The request layer's and the caches' pure pieces: hashing, query building, reply
// sorting, cache names and lifetimes, atomic writes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/storage/atomic_file.h"
#include "service/media/media_cache_names.h"
#include "service/messages/request_models.h"
#include "service/messages/response_envelope.h"
#include "service/net/cache_file.h"
#include "service/net/field_value.h"
#include "service/net/object_to_parameters_utils.h"
#include "service/net/reply_outcome.h"
#include "service/net/sha256_utils.h"
#include "service/net/url_escape.h"

namespace {

using namespace Tools;
using ScenesScripts::PublicServer::BaseResponseModel;
namespace fs = std::filesystem;

// The digests are lower-case hex text, and MediaCacheNames builds file names from this same text,
// so a change of letter case or of the bytes hashed would also rename cached files.
TEST(Sha256Utils, KnownDigestsOverUtf8Bytes) {
  // An empty input is hashed like other input: the result is a full 64-character digest, not an
  // empty string.
  EXPECT_EQ(SHA256Utils::ComputeSHA256Hash(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(SHA256Utils::ComputeSHA256Hash("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // "你好" as UTF-8 (e4 bd a0 e5 a5 bd).
  EXPECT_EQ(SHA256Utils::ComputeSHA256Hash("\xe4\xbd\xa0\xe5\xa5\xbd"),
            "670d9743542cae3ea7ebe36af56bd53648b0a1126162e78d81a32934a711302e");
}

// Escaping works byte by byte with upper-case hex digits, so a three-byte UTF-8 character becomes
// three escapes. Form style turns a space into "+" where plain percent-encoding would give "%20".
TEST(UrlEscape, FormStyle) {
  EXPECT_EQ(FormUrlEscape("bookId"), "bookId");
  EXPECT_EQ(FormUrlEscape("a b&c=d/e?"), "a+b%26c%3Dd%2Fe%3F");
  EXPECT_EQ(FormUrlEscape("\xe4\xbd\xa0"), "%E4%BD%A0");
  // "~" is escaped while "*" is left alone, which is the form-encoding set and not the one used
  // for URL paths.
  EXPECT_EQ(FormUrlEscape("-_.*~"), "-_.*%7E");
}

TEST(ObjectToParameters, SetFieldsOnlyInDeclarationOrder) {
  ScenesScripts::PublicServer::LevelListRequestModel request;
  request.bookId = "12";
  EXPECT_EQ(ObjectToParametersUtils::ConvertToParameters(request),
            (QueryParameters{{"bookId", "12"}}));
  ScenesScripts::PublicServer::GetRandomPlayersRequestModel players;
  // The count is set as a number and comes out as decimal text, since query parameters are pairs
  // of strings.
  players.count = 3;
  EXPECT_EQ(ObjectToParametersUtils::ConvertToParameters(players), (QueryParameters{{"count", "3"}}));
  const ScenesScripts::PublicServer::GetGamesRequestModel* absent = nullptr;
  // A null model pointer means a request without parameters: the result is an empty list, not a
  // crash.
  EXPECT_TRUE(ObjectToParametersUtils::ConvertToParameters(absent).empty());
}

TEST(SortReply, ByBodyCode) {
  auto success = SortReply<BaseResponseModel>(R"({"code":200,"msg":"ok","extra":1})");
  // Success has to stay the first alternative of the outcome variant, because the next line reads
  // it with std::get<0>. The unknown key "extra" in the body does not disturb parsing.
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<BaseResponseModel>>(success));
  EXPECT_EQ(std::get<0>(success)->msg, "ok");

  // A body code of 401 gets an alternative of its own and not an ErrorText, so callers can tell an
  // expired sign-in from other errors by type.
  EXPECT_TRUE(std::holds_alternative<TokenExpired>(SortReply<BaseResponseModel>(R"({"code":401,"msg":"x"})")));

  struct Case {
    const char* body;
    const char* error;
  };
  // A missing code counts as an error, not as success: {"msg":"no code"} yields its own message,
  // and {} falls back to "Unknown error".
  for (const Case& c : {Case{R"({"code":500})", "Unknown error"}, Case{R"({"code":500,"msg":"服务忙"})", "服务忙"},
                        Case{R"({"msg":"no code"})", "no code"}, Case{R"({})", "Unknown error"}}) {
    auto outcome = SortReply<BaseResponseModel>(c.body);
    ASSERT_TRUE(std::holds_alternative<ErrorText>(outcome)) << c.body;
    EXPECT_EQ(std::get<ErrorText>(outcome).text, c.error) << c.body;
  }
  // These bodies fail at parsing and not at the code check. Code values are not coerced: the text
  // "200" is not taken as 200, and 200.5 is not cut down to it.
  for (const char* body : {"<html>502</html>", "", R"({"code":"200"})", "[1,2]", R"({"code":200.5})"}) {
    auto outcome = SortReply<BaseResponseModel>(body);
    ASSERT_TRUE(std::holds_alternative<ErrorText>(outcome)) << body;
    // rfind with start position 0 can match only at the beginning, so this is a starts-with test.
    // The rest of the text is left open because it comes from the parser.
    EXPECT_EQ(std::get<ErrorText>(outcome).text.rfind("JSON Parse Error: ", 0), 0u) << body;
  }
}

// A reply type without the envelope fields.
struct TextOnlyReply {
  std::string text;
  // Pairs the JSON name with the member pointer. Neither "code" nor "msg" is declared here, so
  // looking them up by name finds nothing even when the body carries them.
  static constexpr auto Fields() { return std::make_tuple(ScenesScripts::PublicServer::Field("text", &TextOnlyReply::text)); }
};

TEST(GetFieldOrPropertyValue, ByNameAndType) {
  BaseResponseModel reply;
  reply.code = 401;
  reply.msg = "x";
  // The template argument must equal the field's declared type. msg is an optional string, so
  // asking for it as an int gives 0 and no conversion, the same result as an unknown name or a
  // null object.
  EXPECT_EQ(GetFieldOrPropertyValue<int>(&reply, "code"), 401);
  EXPECT_EQ(GetFieldOrPropertyValue<std::optional<std::string>>(&reply, "msg"), "x");
  EXPECT_EQ(GetFieldOrPropertyValue<int>(&reply, "msg"), 0) << "a field of another type";
  EXPECT_EQ(GetFieldOrPropertyValue<int>(&reply, "Code"), 0) << "names match exactly";
  EXPECT_EQ(GetFieldOrPropertyValue<int>(static_cast<const BaseResponseModel*>(nullptr), "code"), 0);

  // Without "code" a reply counts as code 0: an error, and without "msg" an unknown one.
  auto outcome = SortReply<TextOnlyReply>(R"({"code":200,"text":"hi"})");
  ASSERT_TRUE(std::holds_alternative<ErrorText>(outcome));
  EXPECT_EQ(std::get<ErrorText>(outcome).text, "Unknown error");
}

TEST(TransportErrorText, Format) {
  EXPECT_EQ(TransportErrorText("ProtocolError", 401, "HTTP/1.1 401 Unauthorized"),
            "Error: ProtocolError, HTTP Status Code: 401, Error: HTTP/1.1 401 Unauthorized");
}

TEST(MediaCacheNames, ExtensionFromLastPathSegment) {
  // The hash covers the address exactly as written, while the extension is lower-cased. HELLO.MP3
  // and hello.mp3 therefore share ".mp3" but get different file names.
  const std::string hash = SHA256Utils::ComputeSHA256Hash("http://h/a/HELLO.MP3");
  EXPECT_EQ(MediaCacheNames::AudioFileName("http://h/a/HELLO.MP3"), hash + ".mp3");
  struct Case {
    const char* url;
    const char* extension;
  };
  // Query and fragment are cut off before the last segment is searched, so "?sig=a.b" adds no
  // ".b". Dots in the host or in a folder such as v1.2 do not count. An empty ending, one with
  // "%", and the eleven-letter "abcdefghijk" all give no extension.
  for (const Case& c : {Case{"http://h/a/hello.mp3", ".mp3"}, Case{"http://h/a/hello.Wav", ".wav"},
                        Case{"http://h/a/hello", ""}, Case{"http://h.example.com/audio", ""},
                        Case{"http://h.example.com", ""}, Case{"http://h/v1.2/hello", ""},
                        Case{"http://h/a/hello.mp3?sig=a.b", ".mp3"}, Case{"http://h/a/x.mp3#t.1", ".mp3"},
                        Case{"http://h/a/x.", ""}, Case{"http://h/a/x.m%2F", ""},
                        Case{"http://h/a/x.abcdefghijk", ""}}) {
    EXPECT_EQ(MediaCacheNames::AddressExtension(c.url), c.extension) << c.url;
  }
  // Image names are the bare hash: unlike audio names, they drop the extension even when the
  // address has one.
  EXPECT_EQ(MediaCacheNames::ImageFileName("http://h/p.JPG"), SHA256Utils::ComputeSHA256Hash("http://h/p.JPG"));
}

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests of one run do not share files. Clearing
    // it before creating it removes what an interrupted run may have left.
    folder = fs::temp_directory_path() /
             ("client_utils_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

using CacheFileTest = TempFolder;

TEST_F(CacheFileTest, ValidWithinLifetimeOnly) {
  const fs::path file = folder / "entry";
  // The second argument is the entry's own lifetime in seconds and the third the default, used
  // when the second is -1. A file that does not exist is invalid, not an error.
  EXPECT_FALSE(CacheFile::IsValid(file, -1, 100));
  ASSERT_TRUE(engine::WriteFileAtomically(file, "body"));
  EXPECT_TRUE(CacheFile::IsValid(file, -1, 100));
  // A fresh file passes with lifetime 0, so 0 does not mean "expires at once".
  EXPECT_TRUE(CacheFile::IsValid(file, 0, 100));
  // The write time is moved back so that the test need not wait. An age of 150 lies between the
  // two lifetimes: the default of 100 rejects the file, while its own 200 accepts it.
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(150));
  EXPECT_FALSE(CacheFile::IsValid(file, -1, 100));
  EXPECT_TRUE(CacheFile::IsValid(file, 200, 100));
  EXPECT_FALSE(CacheFile::IsValid(folder, -1, 100)) << "a folder is not a cache file";
}

}  // namespace
