#pragma once
// The two-button message dialog of a scene: fixed texts per use (return, sign out,
// network error, account removal, updates, an unreported game result). Each Show...
// operation sets the message and both captions, shows the dialog and stores the
// callbacks; the operations without a quit callback clear the stored one, so an
// earlier dialog's quit action never runs again. A button plays the click sound, hides the dialog, then runs its callback.
// One per scene: it registers as Instance when its scene starts.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class ShowDialogManager : public engine::Component {
 public:
  static inline ShowDialogManager* Instance = nullptr;

  engine::Ref<engine::GameObject> dialogDialog;
  engine::Ref<engine::Text> showText;
  engine::Ref<engine::Text> quitText;
  engine::Ref<engine::Text> confirmText;
  engine::Ref<engine::Button> quitButton;
  engine::Ref<engine::Button> confirmButton;
  std::function<void()> confirmCallback;
  std::function<void()> quitCallback;

  void ShowReturnBackDialog(std::function<void()> confirmCallback, bool isShowNotSaveText);
  void ShowQuitAccountDialog(std::function<void()> confirmCallback);
  void ShowNetErrorDialog(std::function<void()> quitCallback, std::function<void()> confirmCallback);
  void ShowLogOffAccountDialog(std::function<void()> quitCallback, std::function<void()> confirmCallback);
  void ShowUpdateAppVersionDialog(std::function<void()> quitCallback, std::function<void()> confirmCallback);
  void ShowUpdateAppVersionMustDialog(std::function<void()> quitCallback, std::function<void()> confirmCallback);
  // A finished game's result was not accepted: "离开" (quit) or "重新上报" (confirm).
  void ShowResendResultDialog(std::function<void()> quitCallback, std::function<void()> confirmCallback);

  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(const std::string& message, const std::string& quitCaption, const std::string& confirmCaption,
            std::function<void()> onQuit, std::function<void()> onConfirm);
  void OnButton(const std::function<void()>& callback);
};

}  // namespace ScenesScripts::Public
