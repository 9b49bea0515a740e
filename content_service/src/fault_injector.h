#pragma once
// Faults that tests ask for through POST /__faults, applied to the next N requests of a
// path: delay, HTTP status, body code (with or without msg), malformed JSON, truncated
// body, dropped connection, and a request carried out whose reply is then dropped.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

struct FaultRule {
  std::string path;  // exact request path, or "*" for every path but /__faults
  int remaining = 1;
  int delayMs = 0;
  int httpStatus = 0;                // 0 = leave the status alone
  std::optional<int> bodyCode;       // reply {"code": bodyCode[, "msg": msg]}
  std::optional<std::string> msg;
  bool malformed = false;  // a body that is not JSON
  bool truncate = false;   // the real reply cut in half, connection closed
  bool drop = false;       // connection closed before any body byte
  bool dropReply = false;  // the request is carried out, then the connection closed
                           // before any reply body byte ("only the reply was lost")
};

class FaultInjector {
 public:
  // Adds the rule described by a /__faults body; {"reset": true} clears all rules.
  // Returns an error text for a bad description, "" on success.
  std::string Configure(const nlohmann::json& body);
  // Takes one use of the first live rule for `path`.
  std::optional<FaultRule> Take(const std::string& path);
  nlohmann::json Describe() const;

 private:
  mutable std::mutex mutex_;
  std::vector<FaultRule> rules_;
};

}  // namespace content
