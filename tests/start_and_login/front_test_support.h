#pragma once
// Shared by the start-up, login and web-page tests: the content service and the test
// phone number.
#include "tests/support/content_service_process.h"

namespace front_test {

using test_support::kSmsCode;
inline constexpr const char* kPhone = "13800138000";

using ContentService = test_support::ContentServiceProcess;

}  // namespace front_test
