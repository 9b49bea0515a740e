#include "service/messages/common_records.h"

#include "service/store_config.h"

namespace ScenesScripts::PublicServer {

std::string CheckAppUpdateResponseData::GetUpdateUrl(bool onIPhone) const {
  if (onIPhone) return Config::StoreConfig::StorePageUrl;
  return app ? app->url : std::string();
}

}  // namespace ScenesScripts::PublicServer
