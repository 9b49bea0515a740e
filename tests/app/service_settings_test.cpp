#include "app/service_settings.h"

#include <gtest/gtest.h>

#include "service/media/address_utils.h"
#include "service/net/url_config.h"
#include "shell/config/project_config.h"
#include "shell/scene/scene_data.h"

namespace wordtrail {
namespace {

TEST(ServiceSettings, AddressesChannelAndDefaultWordsFollowTheSettings) {
  AppSettings settings;
  settings.baseUrl = "http://127.0.0.1:9300";
  settings.resourceUrl = "http://127.0.0.1:9300/data/";
  settings.channel = "Huawei";
  ApplyServiceSettings(settings);

  EXPECT_EQ(Config::UrlConfig::LoginUrl(), "http://127.0.0.1:9300/app/user/login");
  EXPECT_EQ(Tools::AddressUtils::GetAudioEnUrl("ice cream").rfind("http://127.0.0.1:9300/data/", 0), 0u);
  EXPECT_EQ(Config::ProjectConfig::CurrentChannel, Config::ChannelType::Huawei);
  // The offline words were built before the settings were read; they must not keep
  // pointing at the built-in address.
  const auto& first = ToolsProject::SceneData::LevelData->elements.at(0);
  EXPECT_EQ(first->voiceEn.rfind("http://127.0.0.1:9300/data/", 0), 0u) << first->voiceEn;

  ApplyServiceSettings(AppSettings{});
  Config::ProjectConfig::CurrentChannel = Config::ChannelType::Vivo;
}

}  // namespace
}  // namespace wordtrail
