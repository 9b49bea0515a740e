#pragma once
// The legal footer of the front screens: the ICP filing number, the software copyright
// registration number and the app's version, one line.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace ScenesScripts::Public {

class BottomProtocolNumScript : public engine::Component {
 public:
  // Settings of the build.
  static inline std::string IcpFilingNumber = "京ICP备00000000号-1";
  static inline std::string SoftwareRegistrationNumber = "2024SR0000000";

  engine::Ref<engine::Text> bottomProtocolNumText;

  static std::string FooterText(const std::string& appVersion);

  void Awake() override;
};

}  // namespace ScenesScripts::Public
