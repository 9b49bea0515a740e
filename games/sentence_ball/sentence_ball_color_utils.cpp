/*
 * Picks a random background colour, giving ListUtils::Range the first and last index: 0 and 7 for
 * eight colours.
 */
#include "games/sentence_ball/sentence_ball_color_utils.h"

#include "words/list_utils.h"

namespace ScenesScripts::SentenceBallScene::Utils {

engine::Color SentenceBallColorUtils::GetRandomBackgroundColor() {
  return BackgroundColors[Tools::ListUtils::Range(0, static_cast<int>(BackgroundColors.size()) - 1)];
}

}  // namespace ScenesScripts::SentenceBallScene::Utils
