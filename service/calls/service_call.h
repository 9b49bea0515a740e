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

template <class Reply>
void ServiceCall<Reply>::Send() && {
  const Overlay mode = overlay;
  if (mode == Overlay::Show) ServiceFeedback::ShowLoading();
  auto hide = [mode] {
    if (mode != Overlay::None) ServiceFeedback::HideLoading();
  };
  Tools::NetworkUtility::SendRequest<Reply>(
      host, std::move(url), method, parameters, jsonData,
      [hide, success = std::move(onSuccess)](std::shared_ptr<Reply> reply) {
        hide();
        if (success) success(std::move(reply));
      },
      [hide, prefix = std::move(errorPrefix), error = std::move(onError)](const std::string& text) {
        hide();
        ServiceFeedback::Toast(prefix + text);
        if (error) error();
      },
      std::move(onErrorTokenExpire), isAddCommonParameters, false, -1);
}

}  // namespace ScenesScripts::PublicServer
