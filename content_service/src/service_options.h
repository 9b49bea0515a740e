#pragma once
// Command-line settings of the content service.

#include <optional>
#include <string>
#include <vector>

namespace content {

struct ServiceOptions {
  int port = 0;  // 0 picks a free port
  std::string db = ":memory:";
  std::string contentDir;  // folder with catalogue.json, words.json, ...
  std::string mediaDir;    // generated media, served under /data/
  std::string publicUrl;   // base of the addresses handed out; "" = http://127.0.0.1:PORT
  int smsIntervalSeconds = 60;
  int smsTtlSeconds = 300;
  int smsMaxWrongTries = 5;        // per code
  int smsPerMinute = 30;           // codes sent per minute over all phones; 0 = no cap
  int smsWrongTriesPerHour = 10;   // wrong codes per phone per hour over all its codes; 0 = no cap
  std::string devSmsCode;  // when set, every SMS code equals it
  long long tokenTtlSeconds = 30LL * 24 * 3600;
  bool faults = false;
  // Update check: a client whose App-Version is below latestVersion is told to update.
  std::string latestVersion;
  std::string updateUrl = "https://example.com/wordtrail/download";
  bool updateMust = false;
  std::string updateFileSize = "48.5MB";
  std::string updatePlatform = "Android";
  bool quiet = false;  // log errors only
};

struct ParsedOptions {
  std::optional<ServiceOptions> options;  // absent when --help was asked for or parsing failed
  std::string message;                    // usage or error text
  bool ok = true;
};

ParsedOptions ParseServiceOptions(const std::vector<std::string>& args, const std::string& defaultContentDir);
std::string ServiceUsage();

// "90", "90s", "15m", "12h", "30d" -> seconds; nullopt for anything else.
std::optional<long long> ParseDuration(const std::string& text);
// Compares dotted version texts numerically ("1.10.0" > "1.9"); -1, 0 or 1.
int CompareVersions(const std::string& a, const std::string& b);

}  // namespace content
