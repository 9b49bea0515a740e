#pragma once
#include "app/title_scene.h"

namespace wordtrail {

// Registers every scene of the app under its name.
void RegisterScenes();

}  // namespace wordtrail
