#pragma once
// Web requests on libcurl's multi interface, without worker threads: the main loop
// polls every transfer once per frame (a FrameHook installed on first use) and runs
// completions on the main thread in a later frame.
//
//   auto req = WebRequest::Get(url);
//   req->SetRequestHeader("Authorization", "Bearer …");
//   req->Send(this, [](WebRequest& r) { if (r.result() == WebRequestResult::Success) … });
//
//   // inside a routine
//   co_await req->SendWebRequest();
//
// A request bound to a host component is cancelled when the host is destroyed, and
// its callback never runs after that. TLS peers are verified; file:// addresses are
// read like any other (the media caches use them).
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/coroutine.h"
#include "engine/resources/sprite.h"

namespace engine {

class Component;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
std::string ToString(WebRequestResult result);

class WebRequest;
using WebRequestPtr = std::shared_ptr<WebRequest>;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Download { Bytes, Texture, AudioClip };
  using Callback = std::function<void(WebRequest&)>;

  static constexpr std::size_t kDefaultMaxBodyBytes = 32u << 20;

  static WebRequestPtr Get(std::string url);
  static WebRequestPtr Post(std::string url, std::string body, std::string contentType = "application/json");
  static WebRequestPtr Put(std::string url, std::string body, std::string contentType = "application/json");
  // Any method of GET, HEAD, POST, PUT, PATCH, DELETE; others fail when sent.
  static WebRequestPtr Create(std::string url, std::string method);
  // GET whose body is decoded into a sprite (PNG, JPEG, SVG …) on completion.
  static WebRequestPtr GetTexture(std::string url);
  // GET whose body is decoded into an audio clip; `type` is a hint for the decoder.
  static WebRequestPtr GetAudioClip(std::string url, AudioType type = AudioType::Unknown);

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Request side; change only before sending.
  void SetRequestHeader(std::string name, std::string value);  // replaces one of the same name
  void SetBody(std::string body) { body_ = std::move(body); }
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::seconds noProgressTimeout{30};  // aborts when no byte moves this long
  std::chrono::milliseconds timeout{0};        // whole transfer; 0 = no limit
  std::size_t maxBodyBytes = kDefaultMaxBodyBytes;

  // Starts the transfer. `onComplete` runs once, on the main thread, in a frame after
  // the reply arrived — unless `alive` (checked every frame) turns false first, which
  // cancels the transfer. Sending twice is ignored.
  void Send(Callback onComplete = {}, std::function<bool()> alive = {});
  // The same, bound to `host`: destroying the host cancels it.
  void Send(Component* host, Callback onComplete);
  // Cancels a transfer in flight; its callback never runs.
  void Abort();

  // For routines: `co_await req->SendWebRequest();` sends and resumes when done.
  // Destroying the routine (its host went away) cancels the transfer.
  class Operation {
   public:
    explicit Operation(WebRequestPtr request);
    Operation(Operation&& other) noexcept;
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    Operation& operator=(Operation&&) = delete;
    ~Operation();
    bool await_ready() const noexcept;
    void await_suspend(detail::RoutineHandle h) { signal_.operator co_await().await_suspend(h); }
    WebRequest& await_resume() const noexcept { return *request_; }

   private:
    WebRequestPtr request_;
    RoutineSignal signal_;
  };
  [[nodiscard]] Operation SendWebRequest();

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  Download download() const { return download_; }
  bool isSent() const { return sent_; }
  bool isDone() const { return result_ != WebRequestResult::InProgress; }
  bool isAborted() const { return aborted_; }

  // Reply side, valid once done.
  WebRequestResult result() const { return result_; }
  long responseCode() const { return responseCode_; }  // 0 when no HTTP status came back
  const std::string& error() const { return error_; }
  const std::string& text() const { return responseBody_; }
  std::span<const std::byte> data() const {
    return {reinterpret_cast<const std::byte*>(responseBody_.data()), responseBody_.size()};
  }
  const std::vector<std::pair<std::string, std::string>>& responseHeaders() const { return responseHeaders_; }
  std::optional<std::string> GetResponseHeader(std::string_view name) const;  // case-insensitive
  const Sprite& texture() const { return texture_; }
  const AudioClipPtr& audioClip() const { return audioClip_; }

 private:
  friend struct WebRequestAccess;
  WebRequest(std::string url, std::string method, Download download);

  std::string url_, method_, body_;
  Download download_ = Download::Bytes;
  AudioType audioType_ = AudioType::Unknown;
  std::vector<std::pair<std::string, std::string>> requestHeaders_;

  bool sent_ = false;
  bool aborted_ = false;
  WebRequestResult result_ = WebRequestResult::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::string responseBody_;
  std::string statusLine_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;
  Sprite texture_;
  AudioClipPtr audioClip_;

  Callback onComplete_;
  std::function<bool()> alive_;
  void* transfer_ = nullptr;  // the curl handle while in flight
};

namespace WebRequests {
// One frame's work: runs the completions that arrived in earlier frames, drops those
// whose host is gone, then advances every transfer without blocking. The FrameHook
// calls it; tests that drive no main loop call it themselves.
void Poll();
bool IsBusy();    // a transfer is in flight or a completion is waiting
int InFlight();   // transfers not yet finished
void AbortAll();  // engine reset
}  // namespace WebRequests

}  // namespace engine
