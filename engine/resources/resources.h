#pragma once
// Resources by path without extension, relative to one root folder:
// "Images/Engine/button" finds button.png or button.svg, "Data/x/word_list" finds
// word_list.json or word_list.txt. Every path is looked up once and then cached.
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/sprite.h"

namespace engine::Resources {

// Default: $WORDTRAIL_RESOURCES, else the source tree the program was built from.
void SetRoot(std::string root);
const std::string& Root();

std::optional<std::string> LoadText(std::string_view path);
// A missing or undecodable picture logs one line and gives a sprite that draws nothing.
Sprite LoadSprite(std::string_view path);
void ClearCache();

}  // namespace engine::Resources
