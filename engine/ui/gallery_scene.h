#pragma once
// "EngineGallery": one screen with every widget, Chinese, English and phonetic text, rich
// text, a scroll view, layout groups and world-space sprites, for developing the engine's
// look (`wordtrail --scene EngineGallery`).
namespace engine {

inline constexpr const char* kGallerySceneName = "EngineGallery";
void RegisterGalleryScene();
// Builds the gallery's tree in the current scene (the registered builder).
void BuildGalleryScene();

}  // namespace engine
