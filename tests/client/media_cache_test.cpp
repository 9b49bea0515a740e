// Audio and picture caches against a loopback media server: one fetch per lifetime,
// file names from the address hash, PNG re-encoding, and damaged or missing media.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/storage/atomic_file.h"
#include "engine/net/web_request.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/image.h"
#include "service/media/address_utils.h"
#include "service/media/audio_download_utils.h"
#include "service/media/image_utils.h"
#include "service/net/cache_file.h"
#include "service/net/sha256_utils.h"
#include "shell/scene/scene_data.h"
#include "tests/client/client_test_support.h"
#include "tests/support/silent_wav.h"

namespace {

namespace fs = std::filesystem;
using Tools::AudioDownloadUtils;
using Tools::ImageUtils;

// Runs the audio and picture caches end to end. A fixture test scripts replies on the loopback
// server, asks for media on behalf of a Host component, and steps the headless driver until the
// fetch has ended. It then compares what the caller got, how many requests reached the server and
// what lies in the cache folder. The picture fixture extends the audio one, so both share the same
// server, data folder and request counting. Expiry is reached by setting file times back, not by
// waiting.
struct Host : engine::Component {};

// When ReadText gives no value the result is an empty string, so an unreadable fixture surfaces
// only in the assertions that use its bytes.
std::string ReadFixture(const std::string& name) {
  return Tools::CacheFile::ReadText(fs::path(WORDTRAIL_SOURCE_DIR) / "tests/fixtures/client" / name).value_or("");
}


// Sets the last write time back so that expiry can be tested at once. The file must exist, because
// last_write_time throws when it does not.
void Age(const std::string& path, std::chrono::seconds age) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

class MediaCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { host = engine::GameObject::Create("Host")->AddComponent<Host>(); }

  // Adds one for each exact path match since the start of the test, not since the previous call.
  // After a refetch the expected value is therefore 2, not 1.
  int Hits(const std::string& path) const {
    int hits = 0;
    for (const auto& request : server.Received()) hits += request.path == path;
    return hits;
  }

  // Asks for the clip and waits for onComplete.
  engine::AudioClipPtr FetchAudio(const std::string& url, bool* completed = nullptr) {
    // Kept apart from the clip because a failed fetch also completes, with a null clip. Looking at
    // the clip alone could not tell a failure from a callback that never came.
    bool done = false;
    engine::AudioClipPtr clip;
    AudioDownloadUtils::SetAudioUrl(host, url, [&](engine::AudioClipPtr c) {
      done = true;
      clip = std::move(c);
    });
    // The wait is bounded, so a lost callback fails the expectation below, which names the
    // address, instead of hanging the run.
    driver.RunUntil([&] { return done; }, 10);
    if (completed) *completed = done;
    EXPECT_TRUE(done) << url;
    return clip;
  }

  // Members are destroyed in reverse order: the server goes first, then the driver, and the data
  // folder outlives both.
  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
  client_test::LoopbackServer server;
  // Set in SetUp, after the driver has been built, and attached to a game object. It must not be
  // used once that object is destroyed.
  Host* host = nullptr;
};

TEST(AddressUtilsTest, ResourceServerAddresses) {
  // AddressPre is shared by the whole process, so it is put back at the end. The checks between
  // use EXPECT, which carries on after a failure and so still reaches the restoring line.
  const std::string saved = Tools::AddressUtils::AddressPre;
  Tools::AddressUtils::AddressPre = "http://media.test/data/";
  const std::string unit = "http://media.test/data/" + ToolsProject::SceneData::bookFolderName + "/" +
                           ToolsProject::SceneData::unitFolderName;
  // A space in the word becomes an underscore in the file name.
  EXPECT_EQ(Tools::AddressUtils::GetAudioEnUrl("ice cream"), unit + "/audios_en/ice_cream.mp3");
  EXPECT_EQ(Tools::AddressUtils::GetAudioZhUrl("hello"), unit + "/audios_zh/hello.mp3");
  // Segment numbers are padded to at least two digits and never cut: 3 gives 03, 12 stays 12 and
  // 123 stays 123.
  EXPECT_EQ(Tools::AddressUtils::GetAudioSentenceEnUrl(3), unit + "/audios_en/segment_03.mp3");
  EXPECT_EQ(Tools::AddressUtils::GetAudioSentenceZhUrl(12), unit + "/audios_zh/segment_12.mp3");
  EXPECT_EQ(Tools::AddressUtils::GetAudioSentenceEnUrl(123), unit + "/audios_en/segment_123.mp3");
  Tools::AddressUtils::AddressPre = saved;
}

TEST_F(MediaCacheTest, AudioFetchedOncePerLifetimeThenRewritten) {
  server.Answer("/audio/HELLO.MP3", {200, ReadFixture("beep.mp3")});
  const std::string url = server.Url("/audio/HELLO.MP3");
  const std::string cachePath = AudioDownloadUtils::GetCachePath(url);
  // The hash covers the full address, while the extension is kept in lower case: HELLO.MP3 is
  // stored as the hash plus .mp3.
  EXPECT_EQ(fs::path(cachePath).filename().string(), Tools::SHA256Utils::ComputeSHA256Hash(url) + ".mp3");
  EXPECT_EQ(fs::path(cachePath).parent_path(), data.path() / "AudioCache");

  client_test::LogCapture log;
  engine::AudioClipPtr first = FetchAudio(url);
  ASSERT_TRUE(first);
  // Together these messages show that even a fresh download is saved and then loaded from its
  // cache file.
  EXPECT_TRUE(log.Contains("获取到缓存的url：" + url));
  EXPECT_TRUE(log.Contains("音频已缓存到: " + cachePath));
  EXPECT_TRUE(log.Contains("从缓存加载音频: " + cachePath));
  EXPECT_EQ(first->type, engine::AudioType::MPEG);
  EXPECT_NEAR(first->length, 0.3, 0.1);
  EXPECT_TRUE(fs::exists(cachePath));
  EXPECT_TRUE(FetchAudio(url));
  EXPECT_EQ(Hits("/audio/HELLO.MP3"), 1) << "a valid cached file is not fetched again";

  Age(cachePath, std::chrono::seconds(AudioDownloadUtils::DefaultCacheExpirationTime + 60));
  EXPECT_TRUE(FetchAudio(url));
  EXPECT_EQ(Hits("/audio/HELLO.MP3"), 2);
  // Age left the write time a full lifetime and 60 seconds in the past, so passing here relies on
  // the refetch having given the file a new one.
  EXPECT_TRUE(AudioDownloadUtils::IsCacheValid(cachePath, -1)) << "the refetch rewrote the file";
}

// With no extension in the address the cache name is the bare hash. The clip must still come back
// as WAV although neither name tells the format.
TEST_F(MediaCacheTest, AudioWithoutExtensionIsCachedWithoutOne) {
  server.Answer("/voice/42", {200, test_support::SilentWav(0.1)});
  const std::string url = server.Url("/voice/42");
  const std::string cachePath = AudioDownloadUtils::GetCachePath(url);
  EXPECT_EQ(fs::path(cachePath).filename().string(), Tools::SHA256Utils::ComputeSHA256Hash(url));
  engine::AudioClipPtr clip = FetchAudio(url);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->type, engine::AudioType::WAV);
  EXPECT_NEAR(clip->length, 0.1, 0.01);
  EXPECT_TRUE(fs::exists(cachePath));
}

TEST_F(MediaCacheTest, DamagedOrMissingAudioEndsWithNothingAndIsNotKept) {
  // An error page is not cached.
  server.Answer("/missing.mp3", {404, "<html>not found</html>"});
  EXPECT_FALSE(FetchAudio(server.Url("/missing.mp3")));
  EXPECT_FALSE(fs::exists(AudioDownloadUtils::GetCachePath(server.Url("/missing.mp3"))));

  // Replies that do not decode (an HTML page sent with 200, a cut-off file) are dropped
  // from the cache, so the next play fetches the word again.
  const std::string beep = ReadFixture("beep.mp3");
  // Both bad replies use one address on purpose. If the first were kept, the second pass would be
  // served from the cache and never see the 40-byte piece.
  for (const std::string& bad : {std::string("<html>502 Bad Gateway</html>"), beep.substr(0, 40)}) {
    server.Answer("/sent.mp3", {200, bad});
    const std::string sent = server.Url("/sent.mp3");
    EXPECT_FALSE(FetchAudio(sent));
    EXPECT_FALSE(fs::exists(AudioDownloadUtils::GetCachePath(sent))) << bad.size() << " bytes kept";
  }
  // The same address now has a good reply, and it can only be heard if the last damaged file is
  // gone.
  server.Answer("/sent.mp3", {200, beep});
  EXPECT_TRUE(FetchAudio(server.Url("/sent.mp3")));

  // A damaged file already in the cache is dropped on first use, not kept until it expires.
  server.Answer("/word.mp3", {200, beep});
  const std::string url = server.Url("/word.mp3");
  const std::string cachePath = AudioDownloadUtils::GetCachePath(url);
  // Does nothing when the downloads above have already made the folder.
  fs::create_directories(fs::path(cachePath).parent_path());
  ASSERT_TRUE(engine::WriteFileAtomically(cachePath, "<html>502 Bad Gateway</html>"));
  // The first use reads the damaged file, deletes it and ends with no clip and no request. Only
  // the next call goes to the server, so the count moves from 0 to 1.
  EXPECT_FALSE(FetchAudio(url));
  EXPECT_EQ(Hits("/word.mp3"), 0);
  EXPECT_FALSE(fs::exists(cachePath));
  EXPECT_TRUE(FetchAudio(url));
  EXPECT_EQ(Hits("/word.mp3"), 1);
}

// Saving is best effort: when it fails the clip is decoded from the reply in memory and the
// failure is only logged.
TEST_F(MediaCacheTest, UnwritableCacheStillDeliversTheFetchedAudio) {
  // A file where the cache folder should be: nothing can be saved.
  ASSERT_TRUE(engine::WriteFileAtomically(data.path() / "AudioCache", "not a folder"));
  server.Answer("/word/cat.mp3", {200, ReadFixture("beep.mp3")});
  client_test::LogCapture log;
  engine::AudioClipPtr clip = FetchAudio(server.Url("/word/cat.mp3"));
  ASSERT_TRUE(clip) << "decoded from the downloaded bytes";
  EXPECT_EQ(clip->type, engine::AudioType::MPEG);
  EXPECT_NEAR(clip->length, 0.3, 0.1);
  EXPECT_TRUE(log.Contains("保存音频到缓存失败: "));

  server.Answer("/word/broken.mp3", {200, "<html>not audio</html>"});
  EXPECT_FALSE(FetchAudio(server.Url("/word/broken.mp3"))) << "undecodable bytes give nothing";
}

TEST_F(MediaCacheTest, AudioFetchEndsWithItsHost) {
  server.Answer("/slow.mp3", {200, ReadFixture("beep.mp3"), 300});
  bool called = false;
  AudioDownloadUtils::SetAudioUrl(host, server.Url("/slow.mp3"), [&](engine::AudioClipPtr) { called = true; });
  // Waits until the server has the request, so that the host is destroyed with the fetch in flight
  // and not before it began.
  ASSERT_TRUE(driver.RunUntil([&] { return Hits("/slow.mp3") == 1; }, 10));
  engine::Destroy(host->gameObject());
  // The server answers in real time, so the loop really sleeps, at least 600 ms in all, and steps
  // the driver to give a late reply its chance to be delivered.
  for (int i = 0; i < 60; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    driver.Step();
  }
  EXPECT_FALSE(called);
  EXPECT_FALSE(fs::exists(AudioDownloadUtils::GetCachePath(server.Url("/slow.mp3"))));
}

// The width identifies the picture in later checks: 8 is this one, 16 the wide one.
constexpr const char* kPictureSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect width="8" height="6" fill="#f00"/></svg>)";

// Looks only for the eight signature bytes at the very start and does not decode the rest. An
// unreadable file counts as not PNG.
bool IsPng(const std::string& path) {
  const std::string bytes = Tools::CacheFile::ReadText(path).value_or("");
  return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

class ImageCacheTest : public MediaCacheTest {
 protected:
  // Starts from the placeholder sprite, so a widget that was left alone can be told from one that
  // was given a picture.
  engine::Image* NewWidget() {
    auto* image = engine::GameObject::CreateUI("picture")->AddComponent<engine::Image>();
    image->SetSprite(placeholder);
    return image;
  }
  // Sets the picture and runs frames until the fetch (if any) has ended.
  void Show(engine::Image* image, const std::string& url) {
    // Taken before the call, so that a request started by it is recognised as new.
    const size_t before = server.Received().size();
    ImageUtils::SetImageUrl(host, image, url);
    // Both conditions are needed: before the request starts nothing is busy, and once it has
    // arrived the reply may still be on its way. For a cached or blank address no request comes,
    // so the wait simply runs to its 0.5 limit and its result is ignored.
    driver.RunUntil([&] { return server.Received().size() > before && !engine::WebRequests::IsBusy(); }, 0.5);
    driver.Step();
  }
  engine::Sprite placeholder = engine::Sprite::Missing("default_avatar");
};

TEST_F(ImageCacheTest, PictureFetchedOnceAndCachedAsPng) {
  server.Answer("/img/cat.svg", {200, kPictureSvg});
  const std::string url = server.Url("/img/cat.svg");
  const std::string cachePath = ImageUtils::GetCachePath(url);
  // Unlike audio, pictures are stored under the bare hash even when the address has an extension.
  EXPECT_EQ(fs::path(cachePath), data.path() / "ImageCache" / Tools::SHA256Utils::ComputeSHA256Hash(url));

  engine::Image* first = NewWidget();
  Show(first, url);
  EXPECT_FALSE(first->sprite() == placeholder);
  EXPECT_EQ(first->sprite().width(), 8);
  EXPECT_TRUE(IsPng(cachePath)) << "whatever the server sent, the cache holds PNG";

  engine::Image* second = NewWidget();
  Show(second, url);
  EXPECT_EQ(Hits("/img/cat.svg"), 1);
  EXPECT_EQ(second->sprite().width(), 8);
  EXPECT_EQ(second->sprite().height(), 6);

  Age(cachePath, std::chrono::seconds(ImageUtils::DefaultCacheExpirationTime + 1));
  Show(NewWidget(), url);
  EXPECT_EQ(Hits("/img/cat.svg"), 2);
}

TEST_F(ImageCacheTest, BlankMissingOrDamagedPictureLeavesTheWidget) {
  client_test::LogCapture log;
  engine::Image* image = NewWidget();
  // An empty address and one of spaces only are both refused before a request is made.
  for (const char* blank : {"", "   "}) Show(image, blank);
  EXPECT_TRUE(image->sprite() == placeholder);
  EXPECT_TRUE(log.Contains("URL is empty or null. Cannot set image."));
  EXPECT_TRUE(server.Received().empty());

  server.Answer("/img/gone.png", {404, "<html>not found</html>"});
  Show(image, server.Url("/img/gone.png"));
  EXPECT_TRUE(image->sprite() == placeholder);
  EXPECT_FALSE(fs::exists(ImageUtils::GetCachePath(server.Url("/img/gone.png"))));
  EXPECT_TRUE(log.Contains("Failed to download image: "));

  server.Answer("/img/dog.svg", {200, kPictureSvg});
  const std::string url = server.Url("/img/dog.svg");
  const std::string cachePath = ImageUtils::GetCachePath(url);
  fs::create_directories(fs::path(cachePath).parent_path());
  // Begins like a PNG but cannot be decoded.
  ASSERT_TRUE(engine::WriteFileAtomically(cachePath, "\x89PNG broken"));
  Show(image, url);
  EXPECT_TRUE(image->sprite() == placeholder);
  EXPECT_EQ(Hits("/img/dog.svg"), 0);
  // Age needs the file to be there still: unlike damaged audio, a damaged picture stays until it
  // expires, and only then is the address fetched again.
  Age(cachePath, std::chrono::seconds(ImageUtils::DefaultCacheExpirationTime + 1));
  Show(image, url);
  EXPECT_EQ(Hits("/img/dog.svg"), 1);
  EXPECT_EQ(image->sprite().width(), 8);
}

TEST_F(ImageCacheTest, ALaterPictureForTheSameWidgetWinsOverASlowerEarlierOne) {
  constexpr const char* kWideSvg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="4"><rect width="16" height="4" fill="#00f"/></svg>)";
  server.Answer("/img/old.svg", {200, kPictureSvg, 400});
  server.Answer("/img/new.svg", {200, kWideSvg});
  engine::Image* image = NewWidget();
  ImageUtils::SetImageUrl(host, image, server.Url("/img/old.svg"));
  ImageUtils::SetImageUrl(host, image, server.Url("/img/new.svg"));
  // Waits for both downloads to end. Stopping after the faster one would let the width check pass
  // before the older picture had its chance to overwrite it.
  driver.RunUntil([&] { return server.Received().size() == 2 && !engine::WebRequests::IsBusy(); }, 5);
  driver.Step();
  EXPECT_EQ(image->sprite().width(), 16) << "the slower, older download must not replace the newer picture";
  EXPECT_TRUE(IsPng(ImageUtils::GetCachePath(server.Url("/img/old.svg")))) << "it is still cached";

  // A cached picture shown meanwhile also supersedes a download in flight.
  server.Answer("/img/slow.svg", {200, kPictureSvg, 400});
  ImageUtils::SetImageUrl(host, image, server.Url("/img/slow.svg"));
  ImageUtils::SetImageUrl(host, image, server.Url("/img/new.svg"));  // from the cache now
  // Three requests in all: old, new and slow. The second showing of new adds none, and a width of
  // 8 below would mean the slow one had won.
  driver.RunUntil([&] { return server.Received().size() == 3 && !engine::WebRequests::IsBusy(); }, 5);
  driver.Step();
  EXPECT_EQ(image->sprite().width(), 16);

  // Other widgets are not affected by each other.
  engine::Image* other = NewWidget();
  Show(other, server.Url("/img/old.svg"));
  EXPECT_EQ(other->sprite().width(), 8);
  EXPECT_EQ(image->sprite().width(), 16);
}

TEST_F(ImageCacheTest, UnwritableCacheStillShowsThePicture) {
  // An ordinary file takes the folder's name, so the picture has to be shown from the downloaded
  // bytes.
  ASSERT_TRUE(engine::WriteFileAtomically(data.path() / "ImageCache", "not a folder"));
  server.Answer("/img/sun.svg", {200, kPictureSvg});
  engine::Image* image = NewWidget();
  Show(image, server.Url("/img/sun.svg"));
  EXPECT_EQ(image->sprite().width(), 8);
  Show(image, server.Url("/img/sun.svg"));
  EXPECT_EQ(Hits("/img/sun.svg"), 2) << "nothing cached, so fetched again";
}

TEST_F(ImageCacheTest, WidgetDestroyedDuringTheFetch) {
  server.Answer("/img/slow.svg", {200, kPictureSvg, 200});
  engine::Image* image = NewWidget();
  ImageUtils::SetImageUrl(host, image, server.Url("/img/slow.svg"));
  ASSERT_TRUE(driver.RunUntil([&] { return Hits("/img/slow.svg") == 1; }, 10));
  engine::Destroy(image->gameObject());
  // The fetch is bound to the host, not to the widget, so it runs on and fills the cache after the
  // widget is gone. Destroying the host is what ends an audio fetch above.
  ASSERT_TRUE(driver.RunUntil([&] { return fs::exists(ImageUtils::GetCachePath(server.Url("/img/slow.svg"))); }, 10))
      << "the picture is still cached for the next widget";
}

}  // namespace
