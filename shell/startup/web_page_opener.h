#pragma once
// Opening the agreement, privacy and about pages: the address comes from the common
// info call; phones show it in WebViewScene (which returns to `fromScene`), other
// platforms hand it to the system browser and stay where they are.
#include <string>

#include "service/messages/request_models.h"

namespace engine {
class Component;
}

namespace ScenesScripts::Public::WebPageOpener {

void OpenCommonInfoPage(engine::Component* host, PublicServer::CommonInfoParameter page, const std::string& title,
                        const std::string& fromScene);
// Only http and https addresses are opened: the address comes from a reply, and the
// system would hand any other scheme to whatever program claims it.
void OpenPage(const std::string& url, const std::string& title, const std::string& fromScene);
bool IsWebAddress(const std::string& url);

}  // namespace ScenesScripts::Public::WebPageOpener
