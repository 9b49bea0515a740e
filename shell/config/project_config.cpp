/*
 * Converts channel values to names and back through one table in which a name's position is the
 * numeric value of its channel.
 */
#include "shell/config/project_config.h"

#include <array>

namespace Config {
namespace {

constexpr std::array<std::string_view, 18> kChannelNames = {
    "Undefined", "YingYongBao", "Huawei", "Xiaomi",  "Oppo", "Vivo", "AppStore",     "GooglePlay", "Meizu",
    "Baidu",     "Tencent",     "Amazon", "Samsung", "Windows", "Mac", "Web", "AndroidOther", "Other",
};
// A missing name would leave the last slot empty and fail here, but two swapped names would pass,
// so keep the enum's order.
static_assert(kChannelNames.back() == "Other", "one name per value");

}  // namespace

std::string_view ToString(ChannelType channel) {
  // A value outside the enum, -1 included, becomes an index past the table and gives an empty
  // view.
  auto index = static_cast<size_t>(channel);
  return index < kChannelNames.size() ? kChannelNames[index] : std::string_view();
}

std::optional<ChannelType> ParseChannelType(std::string_view name) {
  for (size_t i = 0; i < kChannelNames.size(); ++i) {
    if (kChannelNames[i] == name) return static_cast<ChannelType>(i);
  }
  return std::nullopt;
}

}  // namespace Config
