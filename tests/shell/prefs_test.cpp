/*
 * Checks that settings get from the caller to disk and back through PrefsUtils. Ordinary settings
 * go to a key-value database and the token to a separate secret store, while the in-memory map
 * serves reads once LoadAllPreferences has filled it with stored values or defaults. The fixture
 * owns both stores and lends them to PrefsUtils, whose state is static, so they are detached and
 * the map is cleared between tests. Values that must prove they reached the disk are read again
 * after Restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/secret_store.h"
#include "shell/log/log_manager.h"
#include "shell/prefs/prefs_init.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/prefs/word_snake_speed.h"

namespace ToolsPrefs {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAllBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A data folder with the real settings database and 0600 secret file; "restarting"
// closes both and opens them again with an empty in-memory map.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the folder name, so tests do not share data.
    dir_ = fs::temp_directory_path() /
           ("wordtrail_prefs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, as a fresh install must find no
    // settings.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Open();
  }
  void TearDown() override {
    // PrefsUtils only borrows the stores, so it lets go of them before they are closed, and the
    // folder is deleted last.
    PrefsUtils::UseStores(nullptr, nullptr);
    PrefsUtils::preferences.clear();
    Tools::LogManager::SetSecret(PrefsKey::TokenKey, "");
    store_.reset();
    secrets_.reset();
    fs::remove_all(dir_);
  }
  // Leaves the map empty and loads nothing, so a test can put values into the store first or read
  // before loading.
  void Open() {
    store_ = engine::KeyValueStore::Open(SettingsFile());
    secrets_ = engine::SecretStore::OpenFile(dir_);
    PrefsUtils::UseStores(store_.get(), secrets_.get());
    PrefsUtils::preferences.clear();
  }
  // Emptying the map matters most here: whatever is read afterwards has to come from the files or
  // the defaults. Unlike Open, this also loads the settings.
  void Restart() {
    PrefsUtils::UseStores(nullptr, nullptr);
    store_.reset();
    secrets_.reset();
    Open();
    PrefsUtils::LoadAllPreferences();
  }
  fs::path SettingsFile() const { return dir_ / "settings.db"; }

  fs::path dir_;
  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<engine::SecretStore> secrets_;
};

TEST_F(PrefsTest, FreshInstallReadsTheDefaultsAndStoresNothing) {
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, true));  // before loading: caller's default
  PrefsUtils::LoadAllPreferences();

  const PreferencesInitData init = PrefsInit::GetPreferencesInitData();
  ASSERT_EQ(init.size(), 19u);
  EXPECT_EQ(init[1].first, "IsAutoPlay");
  // The same size together with the lookups below means the map holds the defaults and nothing
  // else.
  EXPECT_EQ(PrefsUtils::preferences.size(), init.size());
  for (const auto& [key, value] : init) {
    SCOPED_TRACE(key);
    EXPECT_EQ(PrefsUtils::preferences.at(key), value);
    // Loading a default must not write it, so the store still shows which settings were really
    // set.
    EXPECT_FALSE(store_->HasKey(key));
  }
  // These reads pass a fallback that differs from the expected default, so a read that missed the
  // map would show.
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, false));
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::WordSnakeSpeedKey, 0), 2);
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::QuestionTypeSelectionKey, ""), "true,true,true");
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::TokenKey, "x"), "");
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::IsAgreeSplashUserAgreementAndPrivacyPolicyKey, true));
  EXPECT_EQ(GetWordSnakeSpeed(), WordSnakeSpeed::Medium);
}

TEST_F(PrefsTest, EverySetSurvivesARestartInItsStorageForm) {
  PrefsUtils::LoadAllPreferences();
  PrefsUtils::SetPreference(PrefsKey::BackgroundMusicKey, false);
  PrefsUtils::SetPreference(PrefsKey::WordQuimbleIsShowInstrumentKey, true);
  PrefsUtils::SetPreference(PrefsKey::WordSnakeSpeedKey, 3);
  PrefsUtils::SetPreference(PrefsKey::QuestionTypeSelectionKey, "False,True,False");
  PrefsUtils::SetPreference("VolumeKey", 0.25f);

  // Bools are kept as the integers 0 and 1.
  EXPECT_EQ(store_->GetInt(PrefsKey::BackgroundMusicKey, 7), 0);
  // The fallback 7 is neither 0 nor 1, so a key that was never written cannot pass.
  EXPECT_EQ(store_->GetInt(PrefsKey::WordQuimbleIsShowInstrumentKey, 7), 1);

  Restart();
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::BackgroundMusicKey, true));
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::WordQuimbleIsShowInstrumentKey, false));
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::WordSnakeSpeedKey, 2), 3);
  EXPECT_EQ(GetWordSnakeSpeed(), WordSnakeSpeed::Fast);
  // The text comes back letter for letter, capitals included, and is not brought into the
  // lower-case form of the default.
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::QuestionTypeSelectionKey, ""), "False,True,False");
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, false));  // never set: default
  // This key is loaded on its own. The stored 0.25 must win over the 1.0 given as default.
  PrefsUtils::LoadPreference("VolumeKey", 1.0f);
  EXPECT_FLOAT_EQ(PrefsUtils::GetPreference("VolumeKey", 1.0f), 0.25f);
}

TEST_F(PrefsTest, AnyNonZeroStoredIntegerReadsAsTrue) {
  // Written straight to the store, because SetPreference keeps a bool as 0 or 1 and could not
  // produce a 5.
  store_->SetInt(PrefsKey::ChinesePlayKey, 5);
  store_->SetInt(PrefsKey::SoundEffectKey, 0);
  store_->Save();
  PrefsUtils::LoadAllPreferences();
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::ChinesePlayKey, false));
  EXPECT_FALSE(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, true));
}

TEST_F(PrefsTest, SnakeSpeedOutsideOneToThreeIsMedium) {
  const std::pair<int, WordSnakeSpeed> cases[] = {
      {1, WordSnakeSpeed::Slow}, {2, WordSnakeSpeed::Medium}, {3, WordSnakeSpeed::Fast},
      {7, WordSnakeSpeed::Medium}, {0, WordSnakeSpeed::Medium}, {-1, WordSnakeSpeed::Medium}};
  // Each value goes past PrefsUtils into the store, and Restart then reads it in. Without the
  // restart the map would still hold the value from before. The numbers 7, 0 and -1 fall back to
  // Medium and are not moved to the nearest speed.
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    store_->SetInt(PrefsKey::WordSnakeSpeedKey, stored);
    store_->Save();
    Restart();
    EXPECT_EQ(GetWordSnakeSpeed(), expected);
  }
}

TEST_F(PrefsTest, UnknownKeysAndOtherTypesReturnTheCallersDefault) {
  PrefsUtils::LoadAllPreferences();
  EXPECT_EQ(PrefsUtils::GetPreference("NotASetting", 42), 42);
  EXPECT_EQ(PrefsUtils::GetPreference("NotASetting", "fallback"), "fallback");
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::QuestionTypeSelectionKey, 9), 9);  // a text, asked as int
  // Unlike the text above, a stored bool does convert: true gives 1 and not the fallback 0.
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, 0), 1);             // a bool, asked as int

  PrefsUtils::SetPreference(PrefsKey::IsAutoPlayKey, true);
  PrefsUtils::DeletePreference(PrefsKey::IsAutoPlayKey);
  EXPECT_FALSE(store_->HasKey(PrefsKey::IsAutoPlayKey));
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::IsAutoPlayKey, true));
}

TEST_F(PrefsTest, TheTokenStaysOutOfTheDatabaseAndTheLog) {
  const std::string token = "eyJhbGciOi.tok-7f3a9c.signature";
  // Every log line is kept, whatever its level, because the token must not appear in any of them.
  std::vector<std::string> lines;
  int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // The switch is shared by the whole program, so its earlier state is kept and put back at the
  // end.
  const bool logsWere = Tools::LogManager::EnableLogs();
  Tools::LogManager::SetEnableLogs(true);

  PrefsUtils::LoadAllPreferences();
  PrefsUtils::SetPreference(PrefsKey::TokenKey, token);
  PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, false);
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::TokenKey, ""), token);
  // Reads the stored value, so this shows that the token was saved and not just kept in the map.
  EXPECT_EQ(PrefsUtils::ReadStoredString(PrefsKey::TokenKey, ""), token);
  EXPECT_FALSE(store_->HasKey(PrefsKey::TokenKey));
  // The token is logged inside a JSON body, after a header name and in plain text, so masking
  // cannot depend on what surrounds it.
  Tools::LogManager::Log(R"({"code":200,"data":{"token":")" + token + R"("}})");
  Tools::LogManager::LogError("Authorization: Bearer " + token);

  // After the restart nobody sets the token again; loading it must be enough for the next warning
  // to be masked.
  Restart();
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::TokenKey, ""), token);
  Tools::LogManager::LogWarning("after restart " + token);

  // Signing out.
  PrefsUtils::SetPreference(PrefsKey::TokenKey, "");
  // The fallback comes back, so signing out leaves no stored token behind.
  EXPECT_EQ(PrefsUtils::ReadStoredString(PrefsKey::TokenKey, "none"), "none");
  Restart();
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::TokenKey, "x"), "");

  Tools::LogManager::SetEnableLogs(logsWere);
  // The sink writes into the local lines, so it must be removed before they go out of scope.
  engine::Log::RemoveSink(sink);
  store_.reset();  // flush and close before reading the file
  PrefsUtils::UseStores(nullptr, nullptr);

  // Without this count the search below would also pass if nothing had been logged.
  ASSERT_GE(lines.size(), 3u);  // the lines were written, masked
  for (const std::string& line : lines) EXPECT_EQ(line.find("tok-7f3a9c"), std::string::npos) << line;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    // Keeps the files whose names begin with settings.db, which takes in side files the database
    // may put next to it. The secret file is left out, as the token belongs there.
    if (entry.path().filename().string().rfind("settings.db", 0) != 0) continue;
    EXPECT_EQ(ReadAllBytes(entry.path()).find("tok-7f3a9c"), std::string::npos) << entry.path();
  }
}

TEST_F(PrefsTest, DeleteAllForgetsEverySetting) {
  PrefsUtils::LoadAllPreferences();
  PrefsUtils::SetPreference(PrefsKey::WordSnakeSpeedKey, 1);
  PrefsUtils::SetPreference(PrefsKey::TokenKey, "t-123456");
  PrefsUtils::DeleteAllPreferences();
  EXPECT_TRUE(PrefsUtils::preferences.empty());
  // DeleteAllPreferences empties the map, so only reloading shows that both stores were emptied
  // too: the speed 1 must give way to the default 2.
  Restart();
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::WordSnakeSpeedKey, 0), 2);
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::TokenKey, "x"), "");
}

}  // namespace
}  // namespace ToolsPrefs
