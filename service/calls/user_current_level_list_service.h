#pragma once
// Brings the user, the progress and the level list into SceneData, one call after the
// other, and tells the caller where the app goes next.
#include <functional>

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct UserCurrentLevelListService {
  // User info first: an expired sign-in (or a reply without a user) goes to
  // onToLoginScene; then LoadCurrentLevelListData with the same ending.
  static void UserCurrentLevelList(engine::Component* host, std::function<void()> onToLoginScene,
                                   std::function<void()> onToChoiceBookScene,
                                   std::function<void()> onToMainChoiceLevelScene, std::function<void()> onError,
                                   bool isShowTokenToast);
  // Progress, then (when a textbook is chosen) its level list. A success reply without
  // its data is shown as an error toast and ends in onError.
  static void LoadCurrentLevelListData(engine::Component* host, std::function<void()> onToChoiceBookScene,
                                       std::function<void()> onToMainChoiceLevelScene, std::function<void()> onError,
                                       std::function<void()> onErrorTokenExpire);
};

}  // namespace ScenesScripts::PublicServer
