#pragma once
// Registers "WebViewScene": the in-app web page screen built in code.
namespace ScenesScripts::WebViewScene {

void RegisterWebViewScene();

}  // namespace ScenesScripts::WebViewScene
