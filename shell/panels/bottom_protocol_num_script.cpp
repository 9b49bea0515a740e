/*
 * Joins two static registration strings and the platform's app version into one footer line. Awake
 * writes it once, so the strings must be set before then.
 */
#include "shell/panels/bottom_protocol_num_script.h"

#include "engine/platform/platform.h"
#include "engine/ui/text.h"

namespace ScenesScripts::Public {

std::string BottomProtocolNumScript::FooterText(const std::string& appVersion) {
  return "ICP备案号:" + IcpFilingNumber + "    软著认证号:" + SoftwareRegistrationNumber + "    软件版本号:v" + appVersion;
}

void BottomProtocolNumScript::Awake() {
  if (!bottomProtocolNumText) bottomProtocolNumText = GetComponent<engine::Text>();
  if (bottomProtocolNumText) bottomProtocolNumText->SetText(FooterText(engine::Platform::AppVersion()));
}

}  // namespace ScenesScripts::Public
