#pragma once
// The settings screens against the real content service: wordtrail-content as a child
// process on a port of its own choosing (extra flags per test), a signed-in user whose
// profile is in SceneData, and the helpers the scene tests share.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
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

extern char** environ;

namespace settings_test {

inline constexpr const char* kSmsCode = "246810";

class ContentService {
 public:
  explicit ContentService(std::vector<std::string> extra = {}) {
    const std::string binary = WORDTRAIL_BINARY_DIR "/content_service/wordtrail-content";
    if (!std::filesystem::exists(binary)) return;
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {binary, "--port", "0", "--db", ":memory:", "--dev-sms-code", kSmsCode, "--quiet"};
    // Avatar pictures when this build has made the sample media (content_media).
    const std::string media = WORDTRAIL_BINARY_DIR "/content_service/media";
    if (std::filesystem::is_directory(media)) args.insert(args.end(), {"--media-dir", media});
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
      pid_ = -1;
      ::close(out[0]);
      return;
    }
    stream_ = ::fdopen(out[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, stream_)) {
      const std::string text = line;
      const auto at = text.find("listening on ");
      if (at == std::string::npos) continue;
      url_ = text.substr(at + 13);
      while (!url_.empty() && (url_.back() == '\n' || url_.back() == '\r')) url_.pop_back();
      break;
    }
  }
  ~ContentService() {
    if (pid_ > 0) {
      // An in-memory service has nothing to save, and a polite stop would wait out the
      // client's kept-alive connection.
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (stream_) std::fclose(stream_);
  }
  ContentService(const ContentService&) = delete;
  ContentService& operator=(const ContentService&) = delete;

  const std::string& url() const { return url_; }

 private:
  pid_t pid_ = -1;
  FILE* stream_ = nullptr;
  std::string url_;
};

struct Host : engine::Component {};

inline void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// One service per set of flags for the whole run (each start and stop costs seconds);
// every test signs in with a phone number of its own, so no test sees another's account.
inline ContentService& SharedService(const std::vector<std::string>& flags) {
  static std::map<std::vector<std::string>, std::unique_ptr<ContentService>> services;
  auto& service = services[flags];
  if (!service) service = std::make_unique<ContentService>(flags);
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
    bool sent = false;
    ScenesScripts::PublicServer::LoginService::SendSmsCode(host, phone, 1, [&] { sent = true; });
    ASSERT_TRUE(Until([&] { return sent; })) << LastToast();
    std::string token;
    ScenesScripts::PublicServer::LoginService::GetLoginRequestData(host, phone, kSmsCode, [&](auto reply) {
      if (reply && reply->data) token = reply->data->token;
    });
    ASSERT_TRUE(Until([&] { return !token.empty(); })) << LastToast();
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

  ContentService& service;
  const std::string phone = NextPhone();
  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
};

}  // namespace settings_test
