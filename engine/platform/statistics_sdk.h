#pragma once
// The usage-statistics SDK the app reports to. The desktop backend appends JSON lines
// to the data folder and, when a collector address is set, posts them in batches.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class StatisticsSdk {
 public:
  static StatisticsSdk* Default();
  static void SetDefault(StatisticsSdk* sdk);

  virtual ~StatisticsSdk() = default;
  virtual void Start(const std::string& appKey, const std::string& channel) = 0;
  virtual void SetLogEncryptEnabled(bool enabled) = 0;
  virtual void SetConsoleLogEnabled(bool enabled) = 0;
  virtual void OnEvent(const std::string& eventId,
                       const std::map<std::string, std::string>& attributes,
                       std::optional<int> value = std::nullopt) = 0;
  virtual void OnPageBegin(const std::string& pageName) = 0;
  virtual void OnPageEnd(const std::string& pageName) = 0;
};

}  // namespace engine
