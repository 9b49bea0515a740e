#pragma once
// The desktop statistics backend: every call becomes one JSON line appended to a file
// in the data folder; with a collector address the lines also go out in batches as
// POSTs through the non-blocking web requests (kept and retried when a post fails).
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/statistics_sdk.h"

namespace engine {

class LocalStatisticsSdk final : public StatisticsSdk {
 public:
  struct Options {
    std::filesystem::path file;       // JSON lines
    std::string collectorUrl;         // empty: the file only
    std::size_t batchSize = 20;       // post when this many lines wait …
    std::chrono::milliseconds flushInterval{30000};  // … or the oldest has waited this long
    std::size_t maxPending = 2000;    // beyond this the oldest unsent lines are dropped
  };

  explicit LocalStatisticsSdk(Options options);
  ~LocalStatisticsSdk() override;

  void Start(const std::string& appKey, const std::string& channel) override;
  void SetLogEncryptEnabled(bool enabled) override { logEncrypt_ = enabled; }
  void SetConsoleLogEnabled(bool enabled) override { consoleLog_ = enabled; }
  void OnEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes,
               std::optional<int> value = std::nullopt) override;
  void OnPageBegin(const std::string& pageName) override;
  void OnPageEnd(const std::string& pageName) override;

  // Posts what waits now (unless a post is already under way). Called by the frame
  // hook when the interval has passed; the app may call it when it goes to background.
  void Flush();

  bool started() const { return started_; }
  bool logEncryptEnabled() const { return logEncrypt_; }
  std::size_t pendingCount() const { return pending_.size(); }
  bool postInFlight() const { return inFlight_ > 0; }
  const Options& options() const { return options_; }

 private:
  void Record(const char* kind, nlohmann::json fields);
  void MaybeFlush();

  Options options_;
  std::string appKey_, channel_, session_;
  bool started_ = false;
  bool logEncrypt_ = false;
  bool consoleLog_ = false;
  std::map<std::string, std::chrono::steady_clock::time_point> pageStarts_;
  std::deque<std::string> pending_;  // JSON objects not yet accepted by the collector
  std::size_t inFlight_ = 0;         // lines of the post under way (the front of pending_)
  std::chrono::steady_clock::time_point lastAttempt_;
  int hookId_ = -1;
  std::shared_ptr<LocalStatisticsSdk*> self_;  // lets a late reply know we are gone
};

}  // namespace engine
