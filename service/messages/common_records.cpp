/*
 * Picks the update link; the iPhone check comes first, so there even a null app yields a link.
 */
#include "service/messages/common_records.h"

#include "engine/platform/platform.h"
#include "service/store_config.h"

namespace ScenesScripts::PublicServer {

std::string CheckAppUpdateResponseData::GetUpdateUrl() const {
  if (engine::Platform::IsIPhone()) return Config::StoreConfig::StorePageUrl;
  return app ? app->url : std::string();
}

}  // namespace ScenesScripts::PublicServer
