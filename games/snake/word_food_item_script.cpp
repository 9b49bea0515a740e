/*
 * Fills a food card from one word: the text, the picture, then a collider sized to the card's
 * rect.
 */
#include "games/snake/word_food_item_script.h"

#include "engine/core/rect_transform.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "service/media/image_utils.h"

namespace ItemScripts::WordSnake {

void WordFoodItemScript::SetWord(const ScenesScripts::Public::PublicWordDataPtr& word) {
  wordData = word;
  if (!word) return;
  if (wordText) wordText->SetText(word->part_of_speech + word->meaning);
  if (wordImage) {
    // The default goes in first so that a pooled card does not keep its previous word's picture,
    // whether or not a URL follows.
    wordImage->SetSprite(defaultImagSprite);
    if (!word->imageUrl.empty()) Tools::ImageUtils::SetImageUrl(this, wordImage.get(), word->imageUrl);
  }
  if (boxCollider2D && parentRectTransform) boxCollider2D->SetSize(parentRectTransform->rect().size());
}

}  // namespace ItemScripts::WordSnake
