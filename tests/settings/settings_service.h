#pragma once
// The settings screens against the real content service: a signed-in user whose profile
// is in SceneData, and the helpers the scene tests share.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/web_request.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "service/calls/login_service.h"
#include "service/calls/user_info_service.h"
#include "service/net/url_config.h"
#include "service/media/address_utils.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/persistent_objects.h"
#include "tests/client/client_test_support.h"
#include "tests/support/content_service_process.h"
#include "tests/support/sign_in.h"

namespace settings_test {

inline constexpr const char* kSmsCode = test_support::kSmsCode;

struct Host : engine::Component {};

inline void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// One service per set of flags for the whole run, with the sample avatars when this
// build has made them; every test signs in with a phone number of its own, so no test
// sees another's account.
inline test_support::ContentServiceProcess& SharedService(const std::vector<std::string>& flags) {
  static std::map<std::vector<std::string>, std::unique_ptr<test_support::ContentServiceProcess>> services;
  auto& service = services[flags];
  if (!service) {
    std::vector<std::string> args = test_support::ContentServiceProcess::SampleMediaArgs();
    args.insert(args.end(), flags.begin(), flags.end());
    service = std::make_unique<test_support::ContentServiceProcess>(args);
  }
  return *service;
}

inline std::string NextPhone() {
  static long long next = 13800138000;
  return std::to_string(next++);
}

// A signed-in user on the service, with the profile in SceneData.
class SettingsServiceTest : public ::testing::Test {
 protected:
  explicit SettingsServiceTest(const std::vector<std::string>& serviceFlags = {})
      : service(SharedService(serviceFlags)) {}

  void SetUp() override {
    if (service.url().empty()) GTEST_SKIP() << "wordtrail-content is not built in this tree";
    ToolsProject::SceneData::Reset();
    Config::UrlConfig::BaseUrl = service.url();
    Tools::AddressUtils::AddressPre = service.url() + "/data/";
    RegisterScenes();
    ScenesScripts::Public::EnsurePersistentObjects();
    engine::SceneManager::LoadScene("LoginScene");
    driver.Step();
    SignIn();
  }
  void TearDown() override { ToolsProject::SceneData::Reset(); }

  // The scenes these tests open; stand-ins for the ones they only arrive at.
  virtual void RegisterScenes() = 0;

  void SignIn() {
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    const std::string token = test_support::SignIn(driver, host, phone);
    ASSERT_FALSE(token.empty()) << LastToast();
    data.SetToken(token);
    bool profile = false;
    ScenesScripts::PublicServer::UserInfoService::GetUserInfoData(host, false, [&](auto reply) {
      if (reply && reply->data) ToolsProject::SceneData::UserInfoResponseData = reply->data;
      profile = true;
    });
    ASSERT_TRUE(Until([&] { return profile; })) << LastToast();
  }

  void Open(const char* scene) {
    engine::SceneManager::LoadScene(scene);
    ASSERT_TRUE(Until([&] { return Scene() == scene; }));
    Settle();
  }
  bool Until(const std::function<bool()>& done, double seconds = 10) { return driver.RunUntil(done, seconds); }
  // Lets replies arrive and their endings (a scene load included) run.
  void Settle() {
    ASSERT_TRUE(Until([] { return !engine::WebRequests::IsBusy() && !engine::SceneManager::IsLoadPending(); }));
    driver.Advance(0.1);
  }
  std::string Scene() const { return engine::SceneManager::GetActiveSceneName(); }
  std::string LastToast() const {
    auto* toasts = ScenesScripts::Public::ToastManager::Instance;
    return toasts && toasts->toastText ? toasts->toastText->text() : "";
  }
  void ClearToast() { ScenesScripts::Public::ToastManager::Instance->ShowToast("-"); }
  bool Visible(std::string_view pathOrName) const {
    engine::GameObject* obj = driver.Find(pathOrName);
    return obj && engine::testing::HeadlessDriver::IsVisible(obj);
  }
  void Tap(std::string_view pathOrName, int k = 1) {
    engine::GameObject* obj = driver.Find(pathOrName, k);
    ASSERT_NE(obj, nullptr) << pathOrName << "#" << k;
    ASSERT_TRUE(driver.Tap(obj)) << pathOrName << "#" << k;
    Settle();
  }
  void Type(std::string_view field, const std::string& text) {
    engine::GameObject* obj = driver.Find(field);
    ASSERT_NE(obj, nullptr) << field;
    ASSERT_TRUE(driver.TypeText(obj, text)) << field;
    driver.Step();
  }
  std::string Token() const { return ToolsPrefs::PrefsUtils::ReadStoredString(ToolsPrefs::PrefsKey::TokenKey, ""); }

  test_support::ContentServiceProcess& service;
  const std::string phone = NextPhone();
  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
};

}  // namespace settings_test
