/*
 * Turns an event with up to three key/value pairs and an optional number into one call on the
 * statistics SDK. The Event overloads pack their arguments into a map for PublicEvent, which
 * merges it with the common attributes and either sends the result or appends it to delayedEvents.
 * StartAnalytics starts the SDK, sets IsAnalyticsInitialized and then empties that queue in order.
 * The flag, the queue and the bound SDK pointer are static state used without a lock, so the calls
 * belong on one thread.
 */
#include "shell/analytics/analytics_utils.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/platform.h"
#include "engine/platform/statistics_sdk.h"
#include "shell/config/project_config.h"
#include "shell/log/log_manager.h"
#include "shell/scene/scene_data.h"

namespace ToolAnalytics {
namespace {

// Not owned: nothing here deletes it, so an SDK given to UseSdk must outlive its use. Sdk() looks
// it up anew for each call, so a later UseSdk already counts for the next event.
engine::StatisticsSdk* boundSdk = nullptr;

engine::StatisticsSdk* Sdk() { return boundSdk ? boundSdk : engine::StatisticsSdk::Default(); }

// An empty string counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: std::isspace is undefined for negative values other than EOF, which the bytes
// of UTF-8 Chinese text would be where char is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void Send(engine::StatisticsSdk& sdk, AnalyticsEvent e, const AnalyticsAttributes& attributes,
          std::optional<int> value) {
  sdk.OnEvent(std::string(ToString(e)), attributes, value);
}

}  // namespace

void AnalyticsUtils::UseSdk(engine::StatisticsSdk* sdk) { boundSdk = sdk; }

void AnalyticsUtils::StartAnalytics() {
  engine::StatisticsSdk* sdk = Sdk();
  // Returning before the flag is set leaves delayedEvents intact, so a later call that finds an
  // SDK can still send them.
  if (!sdk) {
    Tools::LogManager::LogError("统计未能启动：没有统计SDK，事件继续保留");
    return;
  }
  sdk->Start(AppKey, std::string(Config::ToString(Config::ProjectConfig::CurrentChannel)));
  sdk->SetLogEncryptEnabled(true);
  sdk->SetConsoleLogEnabled(false);
  IsAnalyticsInitialized = true;

  // The swap empties the shared queue before sending, so a second start does not send the same
  // events again, and an event raised during the loop cannot disturb the vector being walked.
  std::vector<DelayedEvent> held;
  held.swap(delayedEvents);
  for (const DelayedEvent& delayed : held) Send(*sdk, delayed.event, delayed.attributes, delayed.value);
}

void AnalyticsUtils::Event(AnalyticsEvent e) { PublicEvent(e, {}, std::nullopt); }

void AnalyticsUtils::Event(AnalyticsEvent e, const std::string& key1, const std::string& value1) {
  PublicEvent(e, {{key1, value1}}, std::nullopt);
}

void AnalyticsUtils::Event(AnalyticsEvent e, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2) {
  PublicEvent(e, {{key1, value1}, {key2, value2}}, std::nullopt);
}

void AnalyticsUtils::Event(AnalyticsEvent e, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2, const std::string& key3,
                           const std::string& value3) {
  PublicEvent(e, {{key1, value1}, {key2, value2}, {key3, value3}}, std::nullopt);
}

// A value of 0 is still a value: the optional keeps it apart from the overloads that pass nullopt.
void AnalyticsUtils::Event(AnalyticsEvent e, int value) { PublicEvent(e, {}, value); }

void AnalyticsUtils::Event(AnalyticsEvent e, const std::string& key1, const std::string& value1, int value) {
  PublicEvent(e, {{key1, value1}}, value);
}

void AnalyticsUtils::Event(AnalyticsEvent e, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2, int value) {
  PublicEvent(e, {{key1, value1}, {key2, value2}}, value);
}

void AnalyticsUtils::Event(AnalyticsEvent e, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2, const std::string& key3,
                           const std::string& value3, int value) {
  PublicEvent(e, {{key1, value1}, {key2, value2}, {key3, value3}}, value);
}

void AnalyticsUtils::PublicEvent(AnalyticsEvent e, const AnalyticsAttributes& attributes,
                                 std::optional<int> value) {
  AnalyticsAttributes merged = GetPublicSystemInfo();
  // The event's own attributes go in last and win over common ones with the same key. Empty values
  // are dropped after that, so {"channel", ""} removes the channel from this event instead of
  // leaving the common one.
  for (const auto& [key, text] : attributes) merged.insert_or_assign(key, text);
  merged = RemoveEmptyValues(merged);

  engine::StatisticsSdk* sdk = IsAnalyticsInitialized ? Sdk() : nullptr;
  if (sdk) {
    Send(*sdk, e, merged, value);
    return;
  }
  Tools::LogManager::LogWarning(std::string("统计尚未启动，事件暂缓发送：") + std::string(ToString(e)));
  delayedEvents.push_back({e, std::move(merged), value});
}

AnalyticsAttributes AnalyticsUtils::GetPublicSystemInfo() {
  using ToolsProject::SceneData;
  AnalyticsAttributes info = {
      {"app_version", engine::Platform::AppVersion()},
      {"operating_system", engine::Platform::OperatingSystem()},
      {"platform", engine::Platform::RuntimePlatform()},
      {"channel", std::string(Config::ToString(Config::ProjectConfig::CurrentChannel))},
  };
  // An id of spaces would pass RemoveEmptyValues, which tests for empty() alone, so blankness is
  // tested here.
  if (SceneData::UserInfoResponseData && !IsBlank(SceneData::UserInfoResponseData->userId)) {
    info["user_id"] = SceneData::UserInfoResponseData->userId;
  }
  if (!IsBlank(SceneData::FromScene)) info["from_scene"] = SceneData::FromScene;
  return info;
}

AnalyticsAttributes AnalyticsUtils::RemoveEmptyValues(const AnalyticsAttributes& attributes) {
  AnalyticsAttributes kept;
  for (const auto& [key, value] : attributes) {
    if (!value.empty()) kept.emplace(key, value);
  }
  return kept;
}

void AnalyticsUtils::PageBegin(PageNameEnum page) {
  engine::StatisticsSdk* sdk = IsAnalyticsInitialized ? Sdk() : nullptr;
  if (!sdk) {
    Tools::LogManager::LogWarning(std::string("统计尚未启动，页面记录已忽略：") + std::string(ToString(page)));
    return;
  }
  sdk->OnPageBegin(std::string(ToString(page)));
}

void AnalyticsUtils::PageEnd(PageNameEnum page) {
  engine::StatisticsSdk* sdk = IsAnalyticsInitialized ? Sdk() : nullptr;
  if (!sdk) {
    Tools::LogManager::LogWarning(std::string("统计尚未启动，页面记录已忽略：") + std::string(ToString(page)));
    return;
  }
  sdk->OnPageEnd(std::string(ToString(page)));
}

}  // namespace ToolAnalytics
