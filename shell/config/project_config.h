#pragma once
// Build settings: the distribution channel and the developer-log switch. This build is
// the Vivo channel with debug off; the app may override both from its settings for
// development.
#include <optional>
#include <string_view>

namespace Config {

enum class ChannelType {
  Undefined,
  YingYongBao,
  Huawei,
  Xiaomi,
  Oppo,
  Vivo,
  AppStore,
  GooglePlay,
  Meizu,
  Baidu,
  Tencent,
  Amazon,
  Samsung,
  Windows,
  Mac,
  Web,
  AndroidOther,
  Other,
};

std::string_view ToString(ChannelType channel);
// The channel whose name is `name` (exact), or nothing.
std::optional<ChannelType> ParseChannelType(std::string_view name);

struct ProjectConfig {
  static inline ChannelType CurrentChannel = ChannelType::Vivo;
  static inline bool IsDebugMode = false;
};

}  // namespace Config
