/*
 * Records usage calls as JSON lines, appends them to a file and optionally posts them to a
 * collector in batches. The public calls build their own fields and hand them to Record, which
 * writes the file first and then queues the same text in pending_. MaybeFlush, run after each
 * record and from a frame hook, decides when Flush sends the front of that queue. One post runs at
 * a time: inFlight_ marks the lines it covers, and they leave the queue only when it succeeds.
 */
#include "engine/platform/local_statistics_sdk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Without an indent the output stays on one line, which the line-based file needs. The replace
// handler swaps invalid UTF-8 for a replacement character, where the default handler would throw.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string NowIso() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // Seconds and milliseconds come from the same clock reading, so they agree: 1500 ms after the
  // epoch gives 1970-01-01T00:00:01.500Z.
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

std::string NewSessionId() {
  std::random_device device;
  // Two 32-bit draws at eight hex digits each make 16 characters, plus the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", device(), device());
  return text;
}

}  // namespace

namespace {
// Not owned: nothing here deletes it, and it stays null until SetDefault is called.
StatisticsSdk* g_defaultSdk = nullptr;
}

StatisticsSdk* StatisticsSdk::Default() { return g_defaultSdk; }
void StatisticsSdk::SetDefault(StatisticsSdk* sdk) { g_defaultSdk = sdk; }

// The interval clock starts at construction, so a partly filled first batch waits a full
// flushInterval. Without a collector no hook is added and hookId_ stays -1.
LocalStatisticsSdk::LocalStatisticsSdk(Options options)
    : options_(std::move(options)),
      session_(NewSessionId()),
      lastAttempt_(std::chrono::steady_clock::now()),
      self_(std::make_shared<LocalStatisticsSdk*>(this)) {
  if (!options_.collectorUrl.empty()) {
    FrameHook hook;
    // The hook holds only a weak reference, so it does not prolong the life of self_.
    std::weak_ptr<LocalStatisticsSdk*> weak = self_;
    hook.afterUpdate = [weak] {
      if (auto self = weak.lock()) (*self)->MaybeFlush();
    };
    hookId_ = FrameHooks::Add(std::move(hook));
  }
}

// Clearing the shared pointer's target covers a callback that has already locked self_; later ones
// find the weak pointer expired. Unposted lines are only reported, not sent.
LocalStatisticsSdk::~LocalStatisticsSdk() {
  *self_ = nullptr;
  if (hookId_ >= 0) FrameHooks::Remove(hookId_);
  if (!pending_.empty()) {
    Log::Info("statistics: " + std::to_string(pending_.size()) + " lines not posted (kept in " +
              options_.file.string() + ")");
  }
}

void LocalStatisticsSdk::Start(const std::string& appKey, const std::string& channel) {
  appKey_ = appKey;
  channel_ = channel;
  started_ = true;
  Json line = {{"appKey", appKey}, {"channel", channel}};
  Record("start", std::move(line));
}

void LocalStatisticsSdk::OnEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes,
                                 std::optional<int> value) {
  Json line = {{"id", eventId}, {"attributes", attributes}};
  if (value) line["value"] = *value;
  Record("event", std::move(line));
}

void LocalStatisticsSdk::OnPageBegin(const std::string& pageName) {
  // A second begin for the same page restarts its timer.
  pageStarts_[pageName] = std::chrono::steady_clock::now();
  Record("pageBegin", Json{{"page", pageName}});
}

void LocalStatisticsSdk::OnPageEnd(const std::string& pageName) {
  Json line = {{"page", pageName}};
  // An end without a matching begin is still recorded, just without "seconds". Erasing the start
  // means a repeated end cannot reuse it.
  if (auto it = pageStarts_.find(pageName); it != pageStarts_.end()) {
    line["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - it->second).count();
    pageStarts_.erase(it);
  }
  Record("pageEnd", std::move(line));
}

void LocalStatisticsSdk::Record(const char* kind, nlohmann::json fields) {
  Json full = {{"time", NowIso()}, {"session", session_}, {"kind", kind}};
  // On equal keys the caller's fields would win over time, session and kind, so new record types
  // should avoid those names.
  full.update(fields);
  std::string text = Dump(full);
  if (consoleLog_) Log::Info("statistics: " + text);

  if (!options_.file.empty()) {
    std::error_code ec;
    if (options_.file.has_parent_path()) std::filesystem::create_directories(options_.file.parent_path(), ec);
    // The file is opened and closed for each line; mode 0600 applies only when this call creates
    // it. A failure is logged and the line still goes on to the collector queue.
    int fd = ::open(options_.file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    std::string withNewline = text + "\n";
    // One write per line on an O_APPEND file: a crash never interleaves half lines.
    if (fd < 0 || ::write(fd, withNewline.data(), withNewline.size()) != static_cast<ssize_t>(withNewline.size())) {
      Log::Warning("statistics: cannot append to " + options_.file.string() + ": " + std::strerror(errno));
    }
    if (fd >= 0) ::close(fd);
  }

  if (options_.collectorUrl.empty()) return;
  pending_.push_back(std::move(text));
  // With maxPending 2000 and 20 lines in flight, the 2001st line removes index 20. The front must
  // stay put because the reply erases by count from the beginning.
  while (pending_.size() > options_.maxPending && pending_.size() > inFlight_) {
    // Drop the oldest unsent line that is not part of the post under way.
    pending_.erase(pending_.begin() + static_cast<long>(inFlight_));
  }
  MaybeFlush();
}

void LocalStatisticsSdk::MaybeFlush() {
  if (pending_.empty() || inFlight_ > 0) return;
  const bool full = pending_.size() >= options_.batchSize;
  // Measured from the last post attempt, not from the age of a line: a single line recorded 31 s
  // after that attempt goes out at once with the default 30 s interval.
  const bool due = std::chrono::steady_clock::now() - lastAttempt_ >= options_.flushInterval;
  if (full || due) Flush();
}

void LocalStatisticsSdk::Flush() {
  if (options_.collectorUrl.empty() || pending_.empty() || inFlight_ > 0) return;
  lastAttempt_ = std::chrono::steady_clock::now();
  // A batch size of 0 is treated as 1, so a post carries at least one line.
  const std::size_t count = std::min(pending_.size(), std::max<std::size_t>(options_.batchSize, 1));
  std::string events = "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i) events += ',';
    events += pending_[i];
  }
  events += ']';
  Json envelope = {{"appKey", appKey_},
                   {"channel", channel_},
                   {"deviceId", Platform::DeviceUniqueIdentifier()},
                   {"platform", Platform::RuntimePlatform()},
                   {"appVersion", Platform::AppVersion()}};
  std::string body = Dump(envelope);
  // Removing the closing brace lets the events array follow as one more member: {"appKey":"a"}
  // becomes {"appKey":"a","events":[...]}. The comma is valid because the envelope is never empty.
  body.pop_back();  // splice the already-encoded lines in
  body += ",\"events\":" + events + "}";

  // Set before Send, so the reply handler's reset to 0 cannot be overwritten afterwards.
  inFlight_ = count;
  auto request = WebRequest::Post(options_.collectorUrl, std::move(body));
  request->noProgressTimeout = std::chrono::seconds(15);
  std::weak_ptr<LocalStatisticsSdk*> weak = self_;
  request->Send(
      [weak, count](WebRequest& r) {
        auto self = weak.lock();
        if (!self || !*self) return;
        LocalStatisticsSdk& sdk = **self;
        // Cleared on success and failure alike, since MaybeFlush and Flush do nothing while it is
        // above 0. After a failure the lines stay at the front in their old order.
        sdk.inFlight_ = 0;
        if (r.result() == WebRequestResult::Success) {
          sdk.pending_.erase(sdk.pending_.begin(), sdk.pending_.begin() + static_cast<long>(count));
          sdk.MaybeFlush();  // a full batch may be waiting already
        } else {
          Log::Warning("statistics: posting " + std::to_string(count) + " lines failed (" + ToString(r.result()) +
                       ", " + r.error() + "); will retry");
        }
      },
      [weak] {
        auto self = weak.lock();
        return self && *self;
      });
}

}  // namespace engine
