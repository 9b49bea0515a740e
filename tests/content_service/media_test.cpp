// Generated media, served at the addresses the level content hands out: the MP3s decode
// (sox) and the pictures decode (SDL2_image).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "tests/content_service/test_service.h"

namespace content::testing {
namespace {

const std::string kGenerator = WORDTRAIL_BINARY_DIR "/content_service/wordtrail-content-media";

// One generation for the whole suite: a few words, all avatars.
class ContentMedia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    first_run_ = new ProgramResult(Generate());
  }
  static void TearDownTestSuite() {
    delete first_run_;
    delete dir_;
  }
  static std::string MediaDir() { return (dir_->path() / "media").string(); }
  static ProgramResult Generate() {
    return RunProgram({kGenerator, "--out", MediaDir(), "--jobs", "2", "--only", "hello", "--only", "ice cream"});
  }

  void SetUp() override { ASSERT_EQ(first_run_->exitCode, 0) << first_run_->output; }

  // Fetches an address handed out by the service; "" when it is not served with `type`.
  std::string Fetch(TestService& svc, const std::string& address, const std::string& type) {
    EXPECT_EQ(address.rfind(svc.base() + "/data/", 0), 0u) << address;
    auto r = svc.client().Get(address.substr(svc.base().size()));
    if (!r || r->status != 200) {
      ADD_FAILURE() << address << " not served";
      return "";
    }
    EXPECT_EQ(r->get_header_value("Content-Type"), type) << address;
    return r->body;
  }

  // Seconds of audio as sox decodes them; 0 when sox cannot decode the bytes.
  double DecodedSeconds(const std::string& bytes) {
    std::filesystem::path file = dir_->path() / "probe.mp3";
    std::ofstream(file, std::ios::binary) << bytes;
    ProgramResult stat = RunProgram({"sox", file.string(), "-n", "stat"});
    std::smatch m;
    static const std::regex length(R"(Length \(seconds\):\s+([0-9.]+))");
    if (stat.exitCode != 0 || !std::regex_search(stat.output, m, length)) return 0;
    return std::stod(m[1]);
  }

  // Side of the decoded square picture; 0 when it does not decode, -1 when it is not square.
  int DecodedSide(const std::string& bytes) {
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!s) return 0;
    int side = s->h == s->w ? s->w : -1;
    SDL_FreeSurface(s);
    return side;
  }

  static TempDir* dir_;
  static ProgramResult* first_run_;
};

TempDir* ContentMedia::dir_ = nullptr;
ProgramResult* ContentMedia::first_run_ = nullptr;

TEST_F(ContentMedia, WordAudioAndPicturesDecodeAtTheirAddresses) {
  ServiceOptions o = DefaultOptions();
  o.mediaDir = MediaDir();
  TestService svc(o);
  std::string token = svc.SignInWithBook("13812345678", "111");
  json level = svc.Post("/app/level/loadLevelData", {{"levelId", "11101"}}, token);
  ASSERT_EQ(level["code"], 200);
  const json& hello = level["data"]["elements"][0];
  ASSERT_EQ(hello["elementEn"], "hello");

  for (const char* key : {"voiceEn", "voiceZh", "voiceSentence1", "voiceSentence1Zh", "voiceSentence2", "voiceSentence2Zh"}) {
    double seconds = DecodedSeconds(Fetch(svc, hello[key], "audio/mpeg"));
    EXPECT_GT(seconds, 0.2) << key;
    EXPECT_LT(seconds, 15.0) << key;
  }
  EXPECT_EQ(DecodedSide(Fetch(svc, hello["image"], "image/jpeg")), 256);

  // A phrase's files carry "_" for its space.
  EXPECT_GT(DecodedSeconds(Fetch(svc, svc.base() + "/data/jijiaoban3qidian_3_shang/unit_6/audios_en/ice_cream.mp3",
                                 "audio/mpeg")),
            0.2);
  // A word that was not generated is simply not there.
  auto absent = svc.client().Get("/data/jijiaoban3qidian_3_shang/unit_1/audios_en/name.mp3");
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->status, 404);
}

TEST_F(ContentMedia, AvatarsDecode) {
  ServiceOptions o = DefaultOptions();
  o.mediaDir = MediaDir();
  TestService svc(o);
  std::string token = svc.SignIn("13812345678");
  json avatars = svc.Get("/app/common/getAllAvatar", token)["data"];
  ASSERT_FALSE(avatars.empty());
  for (const auto& a : avatars) EXPECT_EQ(DecodedSide(Fetch(svc, a, "image/png")), 192) << a;
  EXPECT_EQ(DecodedSide(Fetch(svc, svc.Get("/app/user/getInfo", token)["data"]["avatar"], "image/png")), 192);
}

TEST_F(ContentMedia, SecondRunRemakesNothing) {
  ProgramResult again = Generate();
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_NE(again.output.find(" 0 made,"), std::string::npos) << again.output;
  EXPECT_NE(first_run_->output.find(" 0 failed"), std::string::npos) << first_run_->output;
}

}  // namespace
}  // namespace content::testing
