/*
 * Copies the loaded settings into the static variables that the service, analytics and log code
 * keep, then resets the scene data.
 */
#include "app/service_settings.h"

#include "service/default_data_utils.h"
#include "service/media/address_utils.h"
#include "service/net/url_config.h"
#include "service/store_config.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/config/project_config.h"
#include "shell/log/log_manager.h"
#include "shell/scene/scene_data.h"

namespace wordtrail {

void ApplyServiceSettings(const AppSettings& settings) {
  Config::UrlConfig::BaseUrl = settings.baseUrl;
  Tools::AddressUtils::AddressPre = settings.resourceUrl;
  ScenesScripts::PublicServer::DefaultDataUtils::PlaceholderHost() = settings.placeholderMediaHost;
  Config::StoreConfig::StorePageUrl = settings.storeUrl;
  ToolAnalytics::AnalyticsUtils::AppKey = settings.statisticsAppKey;
  // Without a channel setting, CurrentChannel keeps its value. LoadAppSettings has already refused
  // names that don't parse.
  if (settings.channel) {
    if (auto channel = Config::ParseChannelType(*settings.channel)) Config::ProjectConfig::CurrentChannel = *channel;
  }
  Config::ProjectConfig::IsDebugMode = settings.debug;
  Tools::LogManager::SetEnableLogs(settings.debug);
  // Stays last because the rebuilt defaults depend on the resource address assigned above.
  ToolsProject::SceneData::Reset();
}

}  // namespace wordtrail
