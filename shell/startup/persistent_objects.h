#pragma once
// The objects that live for the whole process (preferences loader, toast and loading
// overlays, sound and music players, object pool). The start-up scene makes them; the
// scenes a test or `--scene` may open first make them too, and a second call makes
// nothing new.
namespace ScenesScripts::Public {

void EnsurePersistentObjects();

}  // namespace ScenesScripts::Public
