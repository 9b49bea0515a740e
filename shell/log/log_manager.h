#pragma once
// The developer log: lines reach the engine log only while EnableLogs is on, which is
// copied from ProjectConfig::IsDebugMode on first use. Registered secrets (the sign-in
// token) are masked in every line, so a reply or request that carries one cannot leak
// it.
#include <string>
#include <string_view>

namespace Tools {

class LogManager {
 public:
  static bool EnableLogs();
  static void SetEnableLogs(bool enabled);

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // Masks `value` under `name` from now on; an empty value forgets the name.
  static void SetSecret(std::string_view name, std::string_view value);
  // `message` with every registered secret replaced by "***".
  static std::string MaskSecrets(std::string_view message);
};

}  // namespace Tools
