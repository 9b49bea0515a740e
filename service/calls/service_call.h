#pragma once
// What every service wrapper shares: the loading overlay around the call, the error
// toast with the wrapper's prefix, and the "go to login" ending of an expired sign-in.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "service/json/json_codec.h"
#include "service/net/network_utility.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

inline constexpr const char* kTokenExpiredToast = "token已经过期";

namespace ServiceFeedback {
void Toast(const std::string& message);
void ShowLoading();
void HideLoading();
void LoadLoginScene();
// Toast "token已经过期", hide the overlay, load LoginScene.
void GoToLogin();
// The request message as the developer log shows it (bodies only; never a token).
void LogRequest(const std::string& json);
}  // namespace ServiceFeedback

enum class Overlay {
  None,  // neither shown nor hidden
  Hide,  // hidden on every outcome
  Show,  // shown before sending, hidden on every outcome
};

template <class Reply>
struct ServiceCall {
  engine::Component* host = nullptr;
  std::string url;
  std::string method = "GET";
  std::optional<QueryParameters> parameters;
  std::optional<std::string> jsonData;
  bool isAddCommonParameters = true;
  Tools::RequestHeaders headers;
  Overlay overlay = Overlay::None;
  std::string errorPrefix;
  // After the overlay is hidden; the wrapper's own success steps and onSuccess.
  std::function<void(std::shared_ptr<Reply>)> onSuccess;
  // After the toast prefix + error text.
  std::function<void()> onError;
  // The whole token-expiry ending (the overlay is not touched here).
  std::function<void()> onErrorTokenExpire;

  void Send() &&;
};

// Held by the three outcome callbacks of one call. A call that showed the overlay and
// ends without any outcome (its host was destroyed by a scene load, or it had no host)
// hides it when the last callback goes, so the next screen is not left covered.
class OverlayOfCall {
 public:
  explicit OverlayOfCall(Overlay mode) : mode_(mode) {
    if (mode_ == Overlay::Show) ServiceFeedback::ShowLoading();
  }
  OverlayOfCall(const OverlayOfCall&) = delete;
  OverlayOfCall& operator=(const OverlayOfCall&) = delete;
  ~OverlayOfCall() {
    if (!settled_ && mode_ == Overlay::Show) ServiceFeedback::HideLoading();
  }
  // An outcome arrived; `hide` as that outcome wants it.
  void Settle(bool hide) {
    settled_ = true;
    if (hide && mode_ != Overlay::None) ServiceFeedback::HideLoading();
  }

 private:
  Overlay mode_;
  bool settled_ = false;
};

template <class Reply>
void ServiceCall<Reply>::Send() && {
  auto overlayOfCall = std::make_shared<OverlayOfCall>(overlay);
  Tools::NetworkUtility::SendRequest<Reply>(
      host, std::move(url), method, parameters, jsonData,
      [overlayOfCall, success = std::move(onSuccess)](std::shared_ptr<Reply> reply) {
        overlayOfCall->Settle(true);
        if (success) success(std::move(reply));
      },
      [overlayOfCall, prefix = std::move(errorPrefix), error = std::move(onError)](const std::string& text) {
        overlayOfCall->Settle(true);
        ServiceFeedback::Toast(prefix + text);
        if (error) error();
      },
      [overlayOfCall, expired = std::move(onErrorTokenExpire)] {
        overlayOfCall->Settle(false);
        if (expired) expired();
      },
      isAddCommonParameters, false, -1, std::move(headers));
}

}  // namespace ScenesScripts::PublicServer
