#pragma once
// "TitleScene": the app's name on a sky-and-meadow background. Shown first until the
// start-up scene takes over.
namespace wordtrail {

inline constexpr const char* kTitleSceneName = "TitleScene";
void RegisterTitleScene();

}  // namespace wordtrail
