#pragma once
// The settings screen's start and the basic page's buttons: back, sign out, about us,
// privacy policy, contact us, suggestions, account removal and the version check.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace ScenesScripts::SettingScene::Manager {

class SettingManager : public engine::Component {
 public:
  engine::Ref<engine::Button> quitButton;  // back to the level map
  engine::Ref<engine::Button> quitAccountButton;
  engine::Ref<engine::Button> aboutOursButton;
  engine::Ref<engine::Button> privatePolicyButton;
  engine::Ref<engine::Button> contactOursButton;
  engine::Ref<engine::Button> adviceButton;
  engine::Ref<engine::Button> logoffButton;
  engine::Ref<engine::Button> versionUpdateButton;

  void Start() override;

 private:
  void QuitAccount();
  void ContactUs();
  void Advice();
  void LogOffAccount();
  void CheckVersion();
};

}  // namespace ScenesScripts::SettingScene::Manager
