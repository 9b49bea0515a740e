// Generated media, served at the addresses the level content hands out: the MP3s decode
// (sox) and the pictures decode (SDL2_image).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "content_service/src/content_catalogue.h"
#include "tests/content_service/test_service.h"

namespace content::testing {
namespace {

// The build must define WORDTRAIL_BINARY_DIR as a quoted string: the two literals are joined at
// compile time.
const std::string kGenerator = WORDTRAIL_BINARY_DIR "/content_service/wordtrail-content-media";

// One generation for the whole suite: a few words, all avatars.
class ContentMedia : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The folder has to exist before Generate, which
  // takes its output path from dir_.
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    first_run_ = new ProgramResult(Generate());
  }
  static void TearDownTestSuite() {
    delete first_run_;
    delete dir_;
  }
  static std::string MediaDir() { return (dir_->path() / "media").string(); }
  // Repeating --only adds one word each time. The arguments are kept in one place so that the
  // second run in SecondRunRemakesNothing matches the first exactly.
  static ProgramResult Generate() {
    return RunProgram({kGenerator, "--out", MediaDir(), "--jobs", "2", "--only", "hello", "--only", "ice cream"});
  }

  // A failed generation stops each test here and prints the generator's output, instead of causing
  // a row of missing files later.
  void SetUp() override { ASSERT_EQ(first_run_->exitCode, 0) << first_run_->output; }

  // Fetches an address handed out by the service; "" when it is not served with `type`.
  std::string Fetch(TestService& svc, const std::string& address, const std::string& type) {
    // The client wants a path, so the base is cut off below; this check makes sure that the
    // address really starts with it.
    EXPECT_EQ(address.rfind(svc.base() + "/data/", 0), 0u) << address;
    auto r = svc.client().Get(address.substr(svc.base().size()));
    if (!r || r->status != 200) {
      // Records the failure and lets the test go on. The empty string then decodes to 0 seconds or
      // a side of 0, so the caller's own check fails as well.
      ADD_FAILURE() << address << " not served";
      return "";
    }
    EXPECT_EQ(r->get_header_value("Content-Type"), type) << address;
    return r->body;
  }

  // Seconds of audio as sox decodes them; 0 when sox cannot decode the bytes.
  double DecodedSeconds(const std::string& bytes) {
    std::filesystem::path file = dir_->path() / "probe.mp3";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before sox opens it. Each call overwrites the same probe file.
    std::ofstream(file, std::ios::binary) << bytes;
    // "-n" discards the sound, so sox decodes the whole file just to measure it. It prints these
    // figures on stderr, so the captured output has to include that stream.
    ProgramResult stat = RunProgram({"sox", file.string(), "-n", "stat"});
    std::smatch m;
    static const std::regex length(R"(Length \(seconds\):\s+([0-9.]+))");
    if (stat.exitCode != 0 || !std::regex_search(stat.output, m, length)) return 0;
    return std::stod(m[1]);
  }

  // Side of the decoded square picture; 0 when it does not decode, -1 when it is not square.
  int DecodedSide(const std::string& bytes) {
    // The final 1 makes IMG_Load_RW close the memory stream itself, also on failure. The stream
    // reads straight from `bytes`, which must stay alive during the call.
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!s) return 0;
    int side = s->h == s->w ? s->w : -1;
    SDL_FreeSurface(s);
    return side;
  }

  // Distinct colours of a decoded picture: a blank or flat square has one or two.
  static int ColourCount(const std::string& bytes) {
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!s) return 0;
    // Converting to a 32-bit format makes one pixel one Uint32. Rows then have no padding, so the
    // loop can run over width times height as one flat array.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    for (int i = 0; i < rgba->w * rgba->h; ++i) colours.insert(pixels[i]);
    SDL_FreeSurface(rgba);
    return static_cast<int>(colours.size());
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Pointers, so that the folder and the first run are created in SetUpTestSuite and not during
  // static initialisation; the tests of the suite share them.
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
  // Refers into `level`, which must outlive it. The first element is one of the two generated
  // words, so its files exist.
  const json& hello = level["data"]["elements"][0];
  ASSERT_EQ(hello["elementEn"], "hello");

  // The lower bound also catches undecodable audio, which counts as 0 seconds; the upper one
  // catches a clip far too long for a word or sentence.
  for (const char* key : {"voiceEn", "voiceZh", "voiceSentence1", "voiceSentence1Zh", "voiceSentence2", "voiceSentence2Zh"}) {
    double seconds = DecodedSeconds(Fetch(svc, hello[key], "audio/mpeg"));
    EXPECT_GT(seconds, 0.2) << key;
    EXPECT_LT(seconds, 15.0) << key;
  }
  // The exact side also rules out the two failure values: 0 for a picture that does not decode and
  // -1 for one that is not square.
  EXPECT_EQ(DecodedSide(Fetch(svc, hello["image"], "image/jpeg")), 256);

  // A phrase's files carry "_" for its space.
  EXPECT_GT(DecodedSeconds(Fetch(svc, svc.base() + "/data/jijiaoban3qidian_3_shang/unit_6/audios_en/ice_cream.mp3",
                                 "audio/mpeg")),
            0.2);
  // A word that was not generated is simply not there.
  auto absent = svc.client().Get("/data/jijiaoban3qidian_3_shang/unit_1/audios_en/name.mp3");
  // Separates a lost connection from the expected answer: the service must reply, and reply with
  // 404.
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
  // Avatars are made although --only names just words, so the whole list can be checked here.
  for (const auto& a : avatars) {
    const std::string png = Fetch(svc, a, "image/png");
    EXPECT_EQ(DecodedSide(png), 192) << a;
    EXPECT_GT(ColourCount(png), 4) << a << " looks blank";
  }
  // The picture a new user starts with must be served too, not just those offered for choosing.
  EXPECT_EQ(DecodedSide(Fetch(svc, svc.Get("/app/user/getInfo", token)["data"]["avatar"], "image/png")), 192);
}

TEST_F(ContentMedia, AvatarsWithoutEmojiArtAreDrawnFaces) {
  // A folder of its own keeps this run's avatars out of the media shared by the other tests.
  TempDir out;
  ProgramResult run = RunProgram({kGenerator, "--out", out.path().string(), "--twemoji", "/nonexistent",
                                  "--only", "hello", "--jobs", "2"});
  // Missing emoji art is not an error: the run must succeed, and the avatars counted below must
  // still show more than four colours.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int avatars = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out.path() / "avatars")) {
    ++avatars;
    EXPECT_GT(ColourCount(ReadFile(entry.path())), 4) << entry.path() << " is a blank square";
  }
  EXPECT_EQ(avatars, 12);
}

TEST(SamplePictures, EveryLevelShowsOnePictureForEachWord) {
  auto catalogue = Catalogue::Load(DefaultOptions().contentDir);
  std::map<std::string, std::vector<const WordEntry*>> levels;
  // Groups the words by level through pointers into the catalogue. This relies on words()
  // returning a reference and on the catalogue outliving the map; pointers into a temporary copy
  // would dangle.
  for (const WordEntry& w : catalogue->words()) levels[w.folder + "/" + w.unitFolder].push_back(&w);
  ASSERT_FALSE(levels.empty());
  // Without the art folder just the file check is skipped; the checks for shared pictures and for
  // word cards still run.
  const bool haveArt = std::filesystem::is_directory(WORDTRAIL_TWEMOJI_DIR);
  if (!haveArt) std::cerr << "emoji art not installed: the art files themselves are not checked\n";
  for (const auto& [level, words] : levels) {
    // Created anew for each level, so a picture may return in another level but not within the
    // same one.
    std::set<std::string> seen;
    int cards = 0;
    for (const WordEntry* w : words) {
      if (w->emoji.empty()) {
        ++cards;  // a word card, for words no picture can show
        continue;
      }
      EXPECT_TRUE(seen.insert(w->emoji).second) << level << ": " << w->en << " shares its picture";
      if (haveArt) {
        EXPECT_TRUE(std::filesystem::exists(std::string(WORDTRAIL_TWEMOJI_DIR) + "/" + w->emoji + ".svg"))
            << level << ": " << w->en << " names missing art " << w->emoji;
      }
    }
    EXPECT_LE(cards, 2) << level << " shows too many word cards";
  }
}

TEST_F(ContentMedia, SecondRunRemakesNothing) {
  ProgramResult again = Generate();
  ASSERT_EQ(again.exitCode, 0) << again.output;
  // The space before the 0 matters: without it "10 made," would match as well.
  EXPECT_NE(again.output.find(" 0 made,"), std::string::npos) << again.output;
  // The first run comes from the suite's set-up, so this test also works when it is run alone.
  EXPECT_NE(first_run_->output.find(" 0 failed"), std::string::npos) << first_run_->output;
}

}  // namespace
}  // namespace content::testing
