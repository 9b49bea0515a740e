/*
 * Checks the form of a mobile number without cleaning it first: spaces or a +86 prefix make it
 * fail.
 */
#include "shell/login/phone_num_utils.h"

namespace ScenesScripts::LoginScene::Utils {
namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool PhoneNumUtils::IsValidChinesePhoneNumber(std::string_view phoneNumber) {
  // The length test comes first, so the indexing here and below stays in range.
  if (phoneNumber.size() != 11 || phoneNumber[0] != '1') return false;
  if (phoneNumber[1] < '3' || phoneNumber[1] > '9') return false;
  for (char c : phoneNumber)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

}  // namespace ScenesScripts::LoginScene::Utils
