/*
 * Holds the caller's side of a web request: building it, sending it and recording its outcome.
 * Send stores the callback and the alive check, refuses bad methods and headers, and hands the
 * request to WebRequestDriver; WebRequestAccess::Finish later writes status, error, decoded media
 * and result. A refused request also goes through Finish and then Complete, so its callback comes
 * from a later Poll and not from inside Send. Operation wraps Send for routines and aborts the
 * request if destroyed early.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/component.h"
#include "engine/net/web_request_access.h"

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Case-sensitive, unlike header names: "GET" passes, "get" does not.
bool IsSupportedMethod(const std::string& method) {
  for (const char* m : {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"}) {
    if (method == m) return true;
  }
  return false;
}

// A header that would smuggle a second header line (or break the first) is refused.
bool IsValidHeader(const std::string& name, const std::string& value) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    // Spaces, control bytes, colons, DEL and bytes from 0x80 up are refused: "X-Id" passes, "X Id"
    // and "X:Id" do not.
    if (c <= ' ' || c == ':' || c >= 0x7f) return false;
  }
  // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace

std::string ToString(WebRequestResult result) {
  switch (result) {
    case WebRequestResult::InProgress: return "InProgress";
    case WebRequestResult::Success: return "Success";
    case WebRequestResult::ConnectionError: return "ConnectionError";
    case WebRequestResult::ProtocolError: return "ProtocolError";
    case WebRequestResult::DataProcessingError: return "DataProcessingError";
  }
  return "InProgress";
}

WebRequest::WebRequest(std::string url, std::string method, Download download)
    : url_(std::move(url)), method_(std::move(method)), download_(download) {}

WebRequest::~WebRequest() = default;

WebRequestPtr WebRequest::Create(std::string url, std::string method) {
  return WebRequestPtr(new WebRequest(std::move(url), std::move(method), Download::Bytes));
}
WebRequestPtr WebRequest::Get(std::string url) { return Create(std::move(url), "GET"); }

WebRequestPtr WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto r = Create(std::move(url), "POST");
  r->SetBody(std::move(body));
  if (!contentType.empty()) r->SetRequestHeader("Content-Type", std::move(contentType));
  return r;
}

WebRequestPtr WebRequest::Put(std::string url, std::string body, std::string contentType) {
  auto r = Create(std::move(url), "PUT");
  r->SetBody(std::move(body));
  if (!contentType.empty()) r->SetRequestHeader("Content-Type", std::move(contentType));
  return r;
}

WebRequestPtr WebRequest::GetTexture(std::string url) {
  return WebRequestPtr(new WebRequest(std::move(url), "GET", Download::Texture));
}

WebRequestPtr WebRequest::GetAudioClip(std::string url, AudioType type) {
  WebRequestPtr r(new WebRequest(std::move(url), "GET", Download::AudioClip));
  r->audioType_ = type;
  return r;
}

// A match keeps its place and its first spelling. After Post with its default type, setting
// "content-type" to "text/plain" leaves a single "Content-Type" header with the new value.
void WebRequest::SetRequestHeader(std::string name, std::string value) {
  for (auto& [n, v] : requestHeaders_) {
    if (EqualsIgnoreCase(n, name)) {
      v = std::move(value);
      return;
    }
  }
  requestHeaders_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  // The last one wins, as with repeated headers after a redirect.
  for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it) {
    if (EqualsIgnoreCase(it->first, name)) return it->second;
  }
  return std::nullopt;
}

void WebRequest::Send(Callback onComplete, std::function<bool()> alive) {
  if (sent_) {
    Log::Warning("web request: " + method_ + " " + url_ + " was already sent");
    return;
  }
  sent_ = true;
  onComplete_ = std::move(onComplete);
  alive_ = std::move(alive);
  // Needs a shared_ptr owner, which the factories provide. The driver stores this pointer, so the
  // caller may drop its own while the transfer runs.
  auto self = shared_from_this();
  if (!IsSupportedMethod(method_)) {
    WebRequestAccess::Finish(*this, WebRequestResult::DataProcessingError, 0, "Unsupported HTTP method: " + method_);
    WebRequestDriver::Complete(self);
    return;
  }
  for (const auto& [name, value] : requestHeaders_) {
    if (!IsValidHeader(name, value)) {
      WebRequestAccess::Finish(*this, WebRequestResult::DataProcessingError, 0,
                               "Invalid request header: " + name);
      WebRequestDriver::Complete(self);
      return;
    }
  }
  WebRequestDriver::Start(self);
}

void WebRequest::Send(Component* host, Callback onComplete) {
  // Like a routine on a missing host: it ends at the next frame without a callback.
  if (!host) Log::Warning("web request: " + method_ + " " + url_ + " sent without a host; cancelled");
  Ref<Component> ref(host);
  // The check holds a Ref instead of the raw pointer, and also turns false while the host is still
  // being destroyed.
  Send(std::move(onComplete), [ref] { return ref && !ref->IsDestroying(); });
}

void WebRequest::Abort() {
  if (!sent_ || aborted_) return;
  aborted_ = true;
  // A request that is already done but not yet delivered only loses its callback here; its result
  // and reply stay as they are.
  onComplete_ = nullptr;
  if (!isDone()) {
    WebRequestDriver::Cancel(*this);
    result_ = WebRequestResult::ConnectionError;
    error_ = "Request aborted";
  }
}

WebRequest::Operation::Operation(WebRequestPtr request) : request_(std::move(request)) {
  auto signal = signal_;
  // The callback owns a copy of the signal and no pointer to the Operation, which may have moved
  // or gone by the time it fires.
  request_->Send([signal](WebRequest&) mutable { signal.Fire(); });
}

WebRequest::Operation::Operation(Operation&& other) noexcept
    : request_(std::move(other.request_)), signal_(other.signal_) {}

WebRequest::Operation::~Operation() {
  // request_ is null after a move, so only the final owner can cancel.
  if (request_ && !request_->isDone()) request_->Abort();
}

// A request refused inside Send is done at once, so the routine goes on without suspending; the
// signal fires later with nobody waiting.
bool WebRequest::Operation::await_ready() const noexcept { return signal_.fired() || request_->isDone(); }

WebRequest::Operation WebRequest::SendWebRequest() { return Operation(shared_from_this()); }

// Decodes only after a successful transfer, so a 404 page is never treated as a picture. A failed
// decode turns success into DataProcessingError but keeps the status: a 200 reply with a broken
// picture reports code 200 and that error.
void WebRequestAccess::Finish(WebRequest& r, WebRequestResult result, long status, std::string error) {
  r.responseCode_ = status;
  r.error_ = std::move(error);
  if (result == WebRequestResult::Success) {
    if (r.download_ == WebRequest::Download::Texture) {
      r.texture_ = Sprite::FromEncoded(r.responseBody_.data(), r.responseBody_.size(), r.url_);
      if (!r.texture_ || r.texture_.missing()) {
        r.texture_ = Sprite();
        result = WebRequestResult::DataProcessingError;
        r.error_ = "Cannot decode the picture";
      }
    } else if (r.download_ == WebRequest::Download::AudioClip) {
      r.audioClip_ = AudioClip::FromMemory(r.data(), r.url_, r.audioType_);
      if (!r.audioClip_) {
        result = WebRequestResult::DataProcessingError;
        r.error_ = "Cannot decode the audio";
      }
    }
  }
  // Written last because decoding may change the result, and isDone() turns true with it.
  r.result_ = result;
}

}  // namespace engine
