#pragma once
// Mainland China mobile numbers: eleven ASCII digits, the first 1, the second 3 to 9.
#include <string_view>

namespace ScenesScripts::LoginScene::Utils {

struct PhoneNumUtils {
  static bool IsValidChinesePhoneNumber(std::string_view phoneNumber);
};

}  // namespace ScenesScripts::LoginScene::Utils
