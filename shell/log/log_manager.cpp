/*
 * Drops a line while logging is off and otherwise replaces registered secrets with stars before
 * the engine log gets it. The three level methods share Write, and the switch and the secret table
 * are function-local statics, made on first use.
 */
#include "shell/log/log_manager.h"

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "shell/config/project_config.h"

namespace Tools {
namespace {

std::optional<bool>& EnableLogsState() {
  static std::optional<bool> enabled;
  return enabled;
}

std::map<std::string, std::string, std::less<>>& Secrets() {
  static std::map<std::string, std::string, std::less<>> secrets;
  return secrets;
}

void Write(engine::LogLevel level, std::string_view message) {
  if (!LogManager::EnableLogs()) return;
  engine::Log::Write(level, LogManager::MaskSecrets(message));
}

}  // namespace

bool LogManager::EnableLogs() {
  auto& enabled = EnableLogsState();
  // Fills the switch only while it is unset, so an earlier SetEnableLogs call outranks debug mode.
  if (!enabled) enabled = Config::ProjectConfig::IsDebugMode;
  return *enabled;
}

void LogManager::SetEnableLogs(bool enabled) { EnableLogsState() = enabled; }

void LogManager::Log(std::string_view message) { Write(engine::LogLevel::Info, message); }
void LogManager::LogWarning(std::string_view message) { Write(engine::LogLevel::Warning, message); }
void LogManager::LogError(std::string_view message) { Write(engine::LogLevel::Error, message); }

void LogManager::SetSecret(std::string_view name, std::string_view value) {
  auto& secrets = Secrets();
  // An empty secret must not be stored: it would match at every position and keep MaskSecrets
  // looping.
  if (value.empty()) {
    if (auto it = secrets.find(name); it != secrets.end()) secrets.erase(it);
    return;
  }
  secrets.insert_or_assign(std::string(name), std::string(value));
}

std::string LogManager::MaskSecrets(std::string_view message) {
  std::string masked(message);
  for (const auto& [name, secret] : Secrets()) {
    // The search resumes after the three stars, so a secret such as "*" cannot match its own
    // replacement forever.
    for (size_t at = masked.find(secret); at != std::string::npos; at = masked.find(secret, at + 3)) {
      masked.replace(at, secret.size(), "***");
    }
  }
  return masked;
}

}  // namespace Tools
