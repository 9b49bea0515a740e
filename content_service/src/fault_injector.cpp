/*
 * Turns JSON fault descriptions into rules kept in arrival order and hands them out one use at a
 * time. Configure checks a whole description before it touches the shared list, Take uses rules
 * up, and Describe shows what is left. The mutex guards the list in all three, so they may be
 * called from different threads.
 */
#include "content_service/src/fault_injector.h"

namespace content {
namespace {

// A missing key is false without an error; a wrong type is also false but sets `error`. Success
// never clears `error`, so an earlier failure survives later reads.
bool ReadBool(const nlohmann::json& body, const char* key, std::string& error) {
  auto it = body.find(key);
  if (it == body.end()) return false;
  if (!it->is_boolean()) error = std::string(key) + " must be true or false";
  return it->is_boolean() && it->get<bool>();
}

// The range is checked as long long before narrowing to int, so 4294967297 is refused instead of
// wrapping to 1.
int ReadInt(const nlohmann::json& body, const char* key, int fallback, int min, int max, std::string& error) {
  auto it = body.find(key);
  if (it == body.end()) return fallback;
  if (!it->is_number_integer() || it->get<long long>() < min || it->get<long long>() > max) {
    error = std::string(key) + " must be an integer from " + std::to_string(min) + " to " + std::to_string(max);
    return fallback;
  }
  return it->get<int>();
}

}  // namespace

std::string FaultInjector::Configure(const nlohmann::json& body) {
  if (!body.is_object()) return "the body must be a JSON object";
  std::string error;
  if (ReadBool(body, "reset", error)) {
    std::lock_guard lock(mutex_);
    rules_.clear();
    return "";
  }
  FaultRule rule;
  auto path = body.find("path");
  if (path == body.end() || !path->is_string() || path->get<std::string>().empty()) return "path is required";
  rule.path = path->get<std::string>();
  if (rule.path == "/__faults") return "/__faults cannot be faulted";
  rule.remaining = ReadInt(body, "count", 1, 1, 1000000, error);
  rule.delayMs = ReadInt(body, "delayMs", 0, 0, 120000, error);
  rule.httpStatus = ReadInt(body, "httpStatus", 0, 0, 599, error);
  // ReadInt had to admit 0 for "leave alone", so 1 to 99 pass it and are caught here.
  if (rule.httpStatus != 0 && rule.httpStatus < 100) error = "httpStatus must be a status from 100 to 599";
  // Testing for the key keeps {"code": 0} distinct from no code at all.
  if (body.contains("code")) rule.bodyCode = ReadInt(body, "code", 0, -1000000, 1000000, error);
  if (auto m = body.find("msg"); m != body.end()) {
    if (!m->is_string()) error = "msg must be a string";
    else rule.msg = m->get<std::string>();
  }
  rule.malformed = ReadBool(body, "malformed", error);
  rule.truncate = ReadBool(body, "truncate", error);
  rule.drop = ReadBool(body, "drop", error);
  rule.dropReply = ReadBool(body, "dropReply", error);
  if (!error.empty()) return error;
  std::lock_guard lock(mutex_);
  rules_.push_back(std::move(rule));
  return "";
}

std::optional<FaultRule> FaultInjector::Take(const std::string& path) {
  if (path == "/__faults") return std::nullopt;
  std::lock_guard lock(mutex_);
  for (auto it = rules_.begin(); it != rules_.end(); ++it) {
    if (it->path != path && it->path != "*") continue;
    FaultRule taken = *it;
    // With count 2 the first call leaves 1 and the second erases the rule. Erasing invalidates
    // `it`, which is why the copy is made first and the loop ends here.
    if (--it->remaining <= 0) rules_.erase(it);
    return taken;
  }
  return std::nullopt;
}

nlohmann::json FaultInjector::Describe() const {
  std::lock_guard lock(mutex_);
  nlohmann::json list = nlohmann::json::array();
  for (const auto& r : rules_) list.push_back({{"path", r.path}, {"remaining", r.remaining}});
  return list;
}

}  // namespace content
