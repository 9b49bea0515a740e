#pragma once
// Internal: what the transfer driver may touch inside a WebRequest.
#include "engine/net/web_request.h"

namespace engine {

struct WebRequestAccess {
  static std::string& body(WebRequest& r) { return r.body_; }
  static const auto& requestHeaders(const WebRequest& r) { return r.requestHeaders_; }
  static std::string& responseBody(WebRequest& r) { return r.responseBody_; }
  static std::string& statusLine(WebRequest& r) { return r.statusLine_; }
  static auto& responseHeaders(WebRequest& r) { return r.responseHeaders_; }
  static void*& transfer(WebRequest& r) { return r.transfer_; }
  static std::function<bool()>& alive(WebRequest& r) { return r.alive_; }
  static WebRequest::Callback& onComplete(WebRequest& r) { return r.onComplete_; }
  static void SetAborted(WebRequest& r) { r.aborted_ = true; }

  // Records the outcome of a finished transfer and decodes the body when asked to.
  static void Finish(WebRequest& r, WebRequestResult result, long status, std::string error);
};

namespace WebRequestDriver {
void Start(const WebRequestPtr& request);  // into the multi handle (or straight to "done")
void Cancel(WebRequest& request);          // out of the multi handle, callback dropped
void Complete(const WebRequestPtr& request);  // finished without a transfer: deliver next frame
}  // namespace WebRequestDriver

}  // namespace engine
