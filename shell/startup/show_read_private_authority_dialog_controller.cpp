/*
 * Builds the consent dialog in code and wires its buttons. Create makes the canvas and fills the
 * controller's references, Awake attaches the click handlers and hides the backdrop, and Show
 * stores the caller's continuation and reveals it. Agreeing runs that continuation, refusing
 * quits, and the two links open a page while leaving the dialog up.
 */
#include "shell/startup/show_read_private_authority_dialog_controller.h"

#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "service/messages/request_models.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/startup/web_page_opener.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::SplashScene::Controllers {
namespace {

namespace Look = Public::DialogLook;
namespace Ui = Public::UiParts;
using engine::Color;

constexpr const char* kSceneName = "SplashScene";
constexpr const char* kMessage =
    "欢迎来到单词乐园！\n"
    "使用前请仔细阅读下面的《用户协议》和《隐私政策》，了解我们如何保护您和孩子的个人信息。"
    "点击“同意”即表示您已阅读并同意。";

// The image is fully transparent, so just the blue caption shows. At 400 wide and offsets of -230
// and 230, the two links span -430 to -30 and 30 to 430, which leaves a gap of 60 between them.
engine::Button* LinkButton(const std::string& name, engine::GameObject* parent, const std::string& caption,
                           engine::Vec2 offset) {
  engine::GameObject* link = Ui::Centred(name, parent, offset, {400, 100});
  link->AddComponent<engine::Image>()->SetColor(Color::clear());
  Look::CreateLabel("linkText", link, caption, 52, {400, 100}, {0, 0}, Color::FromBytes(30, 136, 229), true);
  return link->AddComponent<engine::Button>();
}

}  // namespace

ShowReadPrivateAuthorityDialogController* ShowReadPrivateAuthorityDialogController::Create() {
  // Held for the whole build because Awake uses the four buttons without a null check: they are
  // assigned after AddComponent, so Awake has to wait until they are set.
  engine::BuildScope scope;
  engine::GameObject* root = Look::CreateCanvas("ShowReadPrivateAuthorityDialog", Look::kDialogCanvasOrder);
  auto* controller = root->AddComponent<ShowReadPrivateAuthorityDialogController>();
  engine::GameObject* backdrop = Look::CreateBackdrop("dialog", root);
  controller->dialog = backdrop;
  engine::GameObject* card = Look::CreateCard("dialogCard", backdrop, {1500, 900});
  Look::CreateLabel("consentTitleText", card, "用户协议和隐私政策", 72, {1200, 110}, {0, 330}, Look::kTextColor, true);
  Look::CreateLabel("messageText", card, kMessage, 50, {1260, 300}, {0, 110});
  controller->userAgreementButton = LinkButton("userAgreementButton", card, "《用户协议》", {-230, -90});
  controller->privacyPolicyButton = LinkButton("privacyPolicyButton", card, "《隐私政策》", {230, -90});
  controller->cancelButton = Look::CreateCaptionButton("cancelButton", card, Look::ButtonColour::Blue, "cancelText",
                                                       "不同意", {460, 150}, {-280, -290});
  controller->agreeButton = Look::CreateCaptionButton("agreeButton", card, Look::ButtonColour::Green, "agreeText",
                                                      "同意", {460, 150}, {280, -290});
  return controller;
}

void ShowReadPrivateAuthorityDialogController::Awake() {
  Instance = this;
  agreeButton->onClick.AddListener([this] {
    Public::AudioManager::PlayButtonClickSound();
    // Hidden before the callback runs, so whatever the callback opens does not appear together
    // with this dialog. The dialog does not record the consent itself; that is the callback's job.
    Hide();
    if (agreeCallback) agreeCallback();
  });
  cancelButton->onClick.AddListener([this] {
    Public::AudioManager::PlayButtonClickSound();
    Hide();
    engine::Platform::Quit();
  });
  userAgreementButton->onClick.AddListener([this] {
    Public::AudioManager::PlayButtonClickSound();
    Public::WebPageOpener::OpenCommonInfoPage(this, PublicServer::CommonInfoParameter::YHFWXY, "用户协议", kSceneName);
  });
  privacyPolicyButton->onClick.AddListener([this] {
    Public::AudioManager::PlayButtonClickSound();
    Public::WebPageOpener::OpenCommonInfoPage(this, PublicServer::CommonInfoParameter::YSZC, "隐私政策", kSceneName);
  });
  // Comes last in Awake, so a Show made before Awake has run would be undone here.
  Hide();
}

// Replaces the callback of an earlier Show. An empty one is allowed: agreeing then just closes the
// dialog.
void ShowReadPrivateAuthorityDialogController::Show(std::function<void()> callback) {
  agreeCallback = std::move(callback);
  if (dialog) dialog->SetActive(true);
}

void ShowReadPrivateAuthorityDialogController::Hide() {
  if (dialog) dialog->SetActive(false);
}

void ShowReadPrivateAuthorityDialogController::OnDestroy() {
  // If a newer dialog has taken over Instance, destroying this one must not clear it.
  if (Instance == this) Instance = nullptr;
}

}  // namespace ScenesScripts::SplashScene::Controllers
