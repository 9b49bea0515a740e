/*
 * Runs one reusable two-button dialog whose texts and callbacks are replaced on each use. The
 * public Show... operations only choose the wording and pass their callbacks to Show, which fills
 * the labels, makes the dialog visible and stores the callbacks. Both buttons end in OnButton,
 * which closes the dialog before running the stored callback. Only one request is held at a time,
 * so a second one made while the dialog is open replaces the first, whose callbacks are then
 * dropped.
 */
#include "shell/dialogs/show_dialog_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"

namespace ScenesScripts::Public {

void ShowDialogManager::Awake() {
  Instance = this;
  // The listener is attached once and reads quitCallback at the moment of the click, so it runs
  // whatever the latest Show stored.
  if (quitButton) quitButton->onClick.AddListener([this] { OnButton(quitCallback); });
  if (confirmButton) confirmButton->onClick.AddListener([this] { OnButton(confirmCallback); });
  if (dialogDialog) dialogDialog->SetActive(false);
}

void ShowDialogManager::OnDestroy() {
  // Another manager may have registered since, for example when scenes overlap during a load; its
  // registration must survive this one's destruction.
  if (Instance == this) Instance = nullptr;
}

bool ShowDialogManager::IsShowing() const { return dialogDialog && dialogDialog->activeSelf(); }

void ShowDialogManager::ShowReturnBackDialog(std::function<void()> onConfirm, bool isShowNotSaveText) {
  // The null quit callback makes the left button simply close the dialog. The same holds for
  // signing out.
  Show(isShowNotSaveText ? "您确定要返回吗？\n(不保存游戏进度)" : "您确定要返回吗？", "取消返回", "确定返回", nullptr,
       std::move(onConfirm));
}

void ShowDialogManager::ShowQuitAccountDialog(std::function<void()> onConfirm) {
  Show("您确定要退出账号吗？", "取消", "确定", nullptr, std::move(onConfirm));
}

void ShowDialogManager::ShowNetErrorDialog(std::function<void()> onQuit, std::function<void()> onConfirm) {
  Show("网络加载失败,请重试！", "退出程序", "重新加载", std::move(onQuit), std::move(onConfirm));
}

void ShowDialogManager::ShowLogOffAccountDialog(std::function<void()> onQuit, std::function<void()> onConfirm) {
  Show("注意：注销账号后，您的所有数据都将被删除，无法恢复。\n您确定要注销吗？", "取消注销", "确定注销",
       std::move(onQuit), std::move(onConfirm));
}

void ShowDialogManager::ShowUpdateAppVersionDialog(std::function<void()> onQuit, std::function<void()> onConfirm) {
  Show("检测到有最新版本，是否进行更新？", "取消", "确定", std::move(onQuit), std::move(onConfirm));
}

void ShowDialogManager::ShowUpdateAppVersionMustDialog(std::function<void()> onQuit,
                                                       std::function<void()> onConfirm) {
  // Only the wording differs from the optional update: the quit button is still shown, and what
  // declining leads to is up to the caller's onQuit.
  Show("检测到有最新版本，您需要进行更新！", "取消", "确定", std::move(onQuit), std::move(onConfirm));
}

void ShowDialogManager::ShowResendResultDialog(std::function<void()> onQuit, std::function<void()> onConfirm) {
  Show("游戏结果还没有上报成功，\n请检查网络后重新上报。", "离开", "重新上报", std::move(onQuit), std::move(onConfirm));
}

void ShowDialogManager::Show(const std::string& message, const std::string& quitCaption,
                             const std::string& confirmCaption, std::function<void()> onQuit,
                             std::function<void()> onConfirm) {
  // Each part is checked on its own, so a dialog built without one of the labels still shows the
  // rest.
  if (showText) showText->SetText(message);
  if (quitText) quitText->SetText(quitCaption);
  if (confirmText) confirmText->SetText(confirmCaption);
  if (dialogDialog) dialogDialog->SetActive(true);
  quitCallback = std::move(onQuit);
  confirmCallback = std::move(onConfirm);
}

void ShowDialogManager::OnButton(const std::function<void()>& callback) {
  AudioManager::PlayButtonClickSound();
  // Hiding comes before the callback. In the other order, a callback that opens the next dialog
  // would have it closed again at once.
  if (dialogDialog) dialogDialog->SetActive(false);
  // A copy: the callback may open the next dialog, which replaces the stored one.
  if (std::function<void()> run = callback) run();
}

}  // namespace ScenesScripts::Public
