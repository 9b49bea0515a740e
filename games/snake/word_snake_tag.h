#pragma once
// Object tags of the snake's field; each name is the tag text.
#include <string_view>

namespace ScenesScripts::WordSnakeScene::Data {

enum class WordSnakeTag { Head = 0, Seg = 1, Wall = 2, Food = 3 };

constexpr std::string_view ToString(WordSnakeTag tag) {
  switch (tag) {
    case WordSnakeTag::Head: return "Head";
    case WordSnakeTag::Seg: return "Seg";
    case WordSnakeTag::Wall: return "Wall";
    case WordSnakeTag::Food: return "Food";
  }
  return "";
}

}  // namespace ScenesScripts::WordSnakeScene::Data
