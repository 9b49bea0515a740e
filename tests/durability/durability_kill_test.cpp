// Killing the app mid-write loses nothing that was stored: a writer of preferences and
// media caches (a forked child, so that a hundred of them take seconds) is killed with
// SIGKILL at seeded random moments, and after each kill the
// settings store holds its last committed round (both values of one save agree) and
// every cache file is whole or a leftover temporary file. The app then starts normally
// on that data folder, sweeps the leftovers, and the sign-in token is in no plain file
// and no log.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/platform/platform.h"
#include "engine/resources/sprite.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/key_value_store.h"
#include "service/media/audio_download_utils.h"
#include "service/media/image_utils.h"
#include "service/net/network_utility.h"
#include "tests/durability/durability_files.h"
#include "tests/support/silent_wav.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
constexpr unsigned kSeed = 20270105;
// Kills land anywhere in the first rounds after a writer's first commit, and every
// fifth while it starts.
constexpr int kLatestKillMs = 20;
constexpr int kKillsWhileStarting = 5;

struct Spawned {
  pid_t pid = -1;
  FILE* out = nullptr;
};

// A child that writes until it is killed; its reports arrive on `out`.
Spawned ForkWriter(const fs::path& data) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  Spawned spawned;
  spawned.pid = ::fork();
  if (spawned.pid == 0) {
    ::close(pipeFds[0]);
    durability::WriteUntilKilled(data, pipeFds[1]);
  }
  ::close(pipeFds[1]);
  if (spawned.pid < 0) {
    ::close(pipeFds[0]);
    return {};
  }
  spawned.out = ::fdopen(pipeFds[0], "r");
  return spawned;
}

Spawned Spawn(const std::vector<std::string>& args) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (auto& arg : copy) argv.push_back(arg.data());
  argv.push_back(nullptr);
  Spawned spawned;
  const int rc =
      posix_spawn(&spawned.pid, copy[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (rc != 0) {
    ::close(pipeFds[0]);
    return {};
  }
  spawned.out = ::fdopen(pipeFds[0], "r");
  return spawned;
}

// The highest round the writer said it had committed (0 for none).
int LastCommitted(FILE* out) {
  int last = 0;
  char line[128];
  while (std::fgets(line, sizeof line, out)) {
    int round = 0;
    if (std::sscanf(line, "committed %d", &round) == 1) last = std::max(last, round);
  }
  return last;
}

std::string ReadAll(const fs::path& file) {
  std::string bytes;
  engine::ReadWholeFile(file, bytes);
  return bytes;
}

// Files of the three caches: how many are leftovers, and what is wrong with the rest.
struct CacheCheck {
  int leftovers = 0;
  std::vector<std::string> broken;
};

// `decode` also runs the audio decoder over every clip (it opens the audio output, so
// not before the last fork).
CacheCheck CheckCaches(bool decode) {
  CacheCheck check;
  const std::string wav = test_support::SilentWav(durability::kAudioSeconds);
  auto each = [&](const std::string& folder, auto&& whole) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (engine::IsLeftoverTemporaryFile(it->path())) {
        ++check.leftovers;
      } else if (!whole(ReadAll(it->path()))) {
        check.broken.push_back(it->path().string());
      }
    }
  };
  each(Tools::NetworkUtility::CacheDirectory(), [](const std::string& body) {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    return !json.is_discarded() && body == durability::ReplyBody(json["data"]["round"].get<int>());
  });
  each(Tools::AudioDownloadUtils::CacheDirectory(), [&](const std::string& bytes) {
    return bytes == wav &&
           (!decode || engine::AudioClip::FromMemory(
                           std::as_bytes(std::span(bytes.data(), bytes.size())), "word"));
  });
  each(Tools::ImageUtils::CacheDirectory(), [](const std::string& bytes) {
    const auto sprite = engine::Sprite::FromEncoded(bytes.data(), bytes.size());
    return sprite.valid() && sprite.width() == durability::kImageSide &&
           sprite.height() == durability::kImageSide;
  });
  return check;
}

// Plain files under `folder` that hold a sign-in token; the secret store's own file
// (the owner-only fallback where there is no Secret Service) is where it belongs.
std::vector<std::string> FilesWithAToken(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name == "secrets.json") continue;
    if (ReadAll(entry.path()).find(durability::kTokenMark) != std::string::npos)
      found.push_back(name);
  }
  return found;
}

class DurabilityKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A killed process leaves its written pages to the kernel, so memory-backed files
    // prove the same as a disk here, without a disk's sync times.
    const fs::path parent =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    data = parent / ("wordtrail_durability_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Platform::SetPersistentDataPath(data);
  }
  void TearDown() override { fs::remove_all(data); }

  // Round and round text in the store as a fresh start finds them.
  std::pair<int, std::string> StoredRound() const {
    auto store = engine::KeyValueStore::Open(data / "settings.db");
    return {store->GetInt(durability::kRoundKey), store->GetString(durability::kRoundTextKey)};
  }

  fs::path data;
};

TEST_F(DurabilityKillTest, KilledWritesLoseNothingCommittedAndTheAppStartsAfterwards) {
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> killAfterMs(0, kLatestKillMs);
  int committed = 0, leftoversSeen = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    Spawned child = ForkWriter(data);
    ASSERT_GT(child.pid, 0);
    int firstCommit = 0;
    if (kill % kKillsWhileStarting != 0) {
      char line[128];
      ASSERT_TRUE(std::fgets(line, sizeof line, child.out));
      ASSERT_EQ(std::sscanf(line, "committed %d", &firstCommit), 1) << line;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    committed = std::max({committed, firstCommit, LastCommitted(child.out)});
    std::fclose(child.out);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;

    const auto [round, text] = StoredRound();
    // A save may have landed just before the kill and before its line was printed.
    EXPECT_GE(round, committed);
    EXPECT_LE(round, committed + 1);
    EXPECT_EQ(text, round == 0 ? "" : std::to_string(round)) << "both values of one save agree";
    committed = round;

    const CacheCheck caches = CheckCaches(false);
    EXPECT_TRUE(caches.broken.empty()) << "half-written: " << caches.broken.front();
    leftoversSeen = std::max(leftoversSeen, caches.leftovers);
  }
  EXPECT_GT(committed, 0);
  RecordProperty("rounds_committed", committed);
  RecordProperty("most_leftovers_at_once", leftoversSeen);

  // The app starts on the data folder and sweeps what the killed writes left (one of
  // each kind is planted, as the kills may not have left any).
  for (const std::string& folder :
       {Tools::NetworkUtility::CacheDirectory(), Tools::ImageUtils::CacheDirectory(),
        Tools::AudioDownloadUtils::CacheDirectory(), data.string()})
    std::ofstream(engine::TemporaryPathFor(fs::path(folder) / "unfinished")) << "half";
  const fs::path log = data.string() + ".log";
  Spawned app =
      Spawn({WORDTRAIL_BINARY_DIR "/app/wordtrail", "--headless", "--seconds", "1", "--data-dir",
             data.string(), "--base-url", "http://127.0.0.1:9", "--debug", "--log", log.string()});
  ASSERT_GT(app.pid, 0);
  LastCommitted(app.out);  // drains its output until it exits
  std::fclose(app.out);
  int status = 0;
  ::waitpid(app.pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(StoredRound().first, committed);
  const CacheCheck after = CheckCaches(true);
  EXPECT_EQ(after.leftovers, 0) << "unfinished files are swept at start";
  EXPECT_TRUE(after.broken.empty());
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_FALSE(engine::IsLeftoverTemporaryFile(entry.path())) << entry.path();

  // The token is only in the secret store.
  const auto secrets = nlohmann::json::parse(ReadAll(data / "secrets.json"), nullptr, false);
  EXPECT_FALSE(secrets.is_discarded()) << "the secret file is whole";
  EXPECT_NE(secrets.dump().find(durability::kTokenMark), std::string::npos);
  EXPECT_EQ(FilesWithAToken(data), std::vector<std::string>{});
  const std::string logText = ReadAll(log);
  EXPECT_FALSE(logText.empty());
  EXPECT_EQ(logText.find(durability::kTokenMark), std::string::npos);
  fs::remove(log);
}

}  // namespace
