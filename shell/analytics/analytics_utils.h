#pragma once
// Usage analytics: every event gets the common attributes (app version, system,
// platform, channel, user, scene the event happened in), empty values are dropped, and
// events wait until StartAnalytics (after the user agreed to the privacy policy), then
// go out in order with the attributes of the moment they happened. Page calls before
// the start are dropped.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/analytics/analytics_event.h"

namespace engine {
class StatisticsSdk;
}

namespace ToolAnalytics {

using AnalyticsAttributes = std::map<std::string, std::string>;

class AnalyticsUtils {
 public:
  struct DelayedEvent {
    AnalyticsEvent event;
    AnalyticsAttributes attributes;
    std::optional<int> value;
  };

  static inline bool IsAnalyticsInitialized = false;
  static inline std::vector<DelayedEvent> delayedEvents;
  // The SDK's app key (a setting).
  static inline std::string AppKey = "wordtrail-desktop";

  // The SDK to report to; null (the default) means engine::StatisticsSdk::Default().
  static void UseSdk(engine::StatisticsSdk* sdk);

  static void StartAnalytics();

  static void Event(AnalyticsEvent e);
  static void Event(AnalyticsEvent e, const std::string& key1, const std::string& value1);
  static void Event(AnalyticsEvent e, const std::string& key1, const std::string& value1, const std::string& key2,
                    const std::string& value2);
  static void Event(AnalyticsEvent e, const std::string& key1, const std::string& value1, const std::string& key2,
                    const std::string& value2, const std::string& key3, const std::string& value3);
  static void Event(AnalyticsEvent e, int value);
  static void Event(AnalyticsEvent e, const std::string& key1, const std::string& value1, int value);
  static void Event(AnalyticsEvent e, const std::string& key1, const std::string& value1, const std::string& key2,
                    const std::string& value2, int value);
  static void Event(AnalyticsEvent e, const std::string& key1, const std::string& value1, const std::string& key2,
                    const std::string& value2, const std::string& key3, const std::string& value3, int value);

  static void PublicEvent(AnalyticsEvent e, const AnalyticsAttributes& attributes, std::optional<int> value);
  static AnalyticsAttributes GetPublicSystemInfo();
  static AnalyticsAttributes RemoveEmptyValues(const AnalyticsAttributes& attributes);

  static void PageBegin(PageNameEnum page);
  static void PageEnd(PageNameEnum page);
};

}  // namespace ToolAnalytics
