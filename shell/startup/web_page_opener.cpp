/*
 * Takes a page from a request for its address to the screen that shows it. The service's reply
 * feeds OpenPage, which logs and drops what IsWebAddress refuses; on phones the address, title and
 * return scene travel to the web view through static SceneData fields.
 */
#include "shell/startup/web_page_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "service/calls/get_common_info_service.h"
#include "shell/log/log_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_name.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::Public::WebPageOpener {

using ToolsProject::SceneData;

bool IsWebAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool http = lower.rfind("http://", 0) == 0 && url.size() > 7;
  const bool https = lower.rfind("https://", 0) == 0 && url.size() > 8;
  return http || https;
}

void OpenPage(const std::string& url, const std::string& title, const std::string& fromScene) {
  if (!IsWebAddress(url)) {
    Tools::LogManager::LogError("不是网页地址，未打开：" + url);
    return;
  }
  if (engine::Platform::IsAndroid() || engine::Platform::IsIPhone()) {
    // The fields are filled before the load, so the new scene finds them whenever it reads them.
    SceneData::JumpUrl = url;
    SceneData::JumpUrlTitle = title;
    SceneData::FromScene = fromScene;
    ToolsProject::LoadScene(ToolsProject::SceneName::WebViewScene);
    return;
  }
  engine::Platform::OpenURL(url);
}

void OpenCommonInfoPage(engine::Component* host, PublicServer::CommonInfoParameter page, const std::string& title,
                        const std::string& fromScene) {
  // The callback keeps its own copies of both strings, since the reply may come after the caller's
  // have gone.
  PublicServer::GetCommonInfoService::GetCommonInfoData(
      host, page, [title, fromScene](std::shared_ptr<PublicServer::GetCommonInfoResponseModel> reply) {
        // Without a reply or its data the request ends here silently: no page, no log line.
        if (!reply || !reply->data) return;
        OpenPage(reply->data->info, title, fromScene);
      });
}

}  // namespace ScenesScripts::Public::WebPageOpener
