#pragma once
// One food on the field: a card with the word's part of speech and meaning above its
// picture, on a world-space canvas whose rect is also the food's collider.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"
#include "words/public_word_data.h"

namespace engine {
class BoxCollider2D;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ItemScripts::WordSnake {

class WordFoodItemScript : public engine::Component {
 public:
  static constexpr const char* DefaultPicture = "Images/WordSnakePage/food_default";

  engine::Ref<engine::Text> wordText;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<engine::Image> wordImage;
  ScenesScripts::Public::PublicWordDataPtr wordData;
  engine::Ref<engine::RectTransform> parentRectTransform;
  engine::Sprite defaultImagSprite;

  void SetWord(const ScenesScripts::Public::PublicWordDataPtr& word);
};

}  // namespace ItemScripts::WordSnake
