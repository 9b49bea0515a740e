/*
 * Checks that saved preferences are loaded into memory once and that the component doing so stays
 * a single instance across scene loads. The fixture opens real stores in an emptied temporary
 * folder, lends them to the static PrefsUtils and registers two small scenes, one of which creates
 * the manager. The test then loads scenes and runs frames by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/secret_store.h"
#include "shell/prefs/all_game_data_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace ToolsPrefs {
namespace {

namespace fs = std::filesystem;

class AllGameDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::MainLoop::Reset();
    dir_ = fs::temp_directory_path() / "wordtrail_all_game_data_manager";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = engine::KeyValueStore::Open(dir_ / "settings.db");
    secrets_ = engine::SecretStore::OpenFile(dir_);
    PrefsUtils::UseStores(store_.get(), secrets_.get());
    PrefsUtils::preferences.clear();
    engine::SceneRegistry::Register("SplashScene", [] {
      engine::GameObject::Create("AllGameDataManager")->AddComponent<AllGameDataManager>();
    });
    engine::SceneRegistry::Register("SettingScene", [] { engine::GameObject::Create("settings"); });
  }
  void TearDown() override {
    // The order matters: objects go first, then PrefsUtils gives up its raw pointers, then the
    // stores they pointed to are freed, and the folder is deleted last.
    engine::MainLoop::Reset();
    PrefsUtils::UseStores(nullptr, nullptr);
    PrefsUtils::preferences.clear();
    store_.reset();
    secrets_.reset();
    fs::remove_all(dir_);
  }
  static void Frame() { engine::MainLoop::RunFrame(1.f / 60); }
  static int Managers() {
    int count = 0;
    for (engine::GameObject* root : engine::GameObject::Roots()) {
      // A duplicate already marked for destruction can still be listed among the roots, so it is
      // not counted.
      if (root->GetComponent<AllGameDataManager>() && !root->IsDestroying()) ++count;
    }
    return count;
  }

  fs::path dir_;
  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<engine::SecretStore> secrets_;
};

TEST_F(AllGameDataManagerTest, LoadsOnceAndSurvivesSceneLoadsAsTheOnlyInstance) {
  // Written straight to the store before a manager exists, so reading 3 later proves the load.
  store_->SetInt(PrefsKey::WordSnakeSpeedKey, 3);
  store_->Save();

  engine::SceneManager::LoadScene("SplashScene");
  Frame();
  ASSERT_NE(AllGameDataManager::Instance, nullptr);
  AllGameDataManager* first = AllGameDataManager::Instance;
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::WordSnakeSpeedKey, 0), 3);
  // Nothing stored this key and the fallback passed is false, so true must come from the loading.
  EXPECT_TRUE(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, false));

  // A change made in memory is not undone by a second start-up scene.
  PrefsUtils::preferences[PrefsKey::WordSnakeSpeedKey] = 1;
  engine::SceneManager::LoadScene("SettingScene");
  Frame();
  engine::SceneManager::LoadScene("SplashScene");
  Frame();
  Frame();
  EXPECT_EQ(AllGameDataManager::Instance, first);
  EXPECT_EQ(Managers(), 1);
  // Loading again from the store would have brought back 3.
  EXPECT_EQ(PrefsUtils::GetPreference(PrefsKey::WordSnakeSpeedKey, 0), 1);

  engine::MainLoop::Reset();
  EXPECT_EQ(AllGameDataManager::Instance, nullptr);
}

}  // namespace
}  // namespace ToolsPrefs
