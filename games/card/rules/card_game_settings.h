#pragma once
// The stored settings a game reads once when it starts.
#include <vector>

#include "words/question_type.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

struct CardGameSettings {
  bool isShowQuestionCard = true;  // "IsShowQuestionCardKey"
  // Kinds enabled in "QuestionTypeSelectionKey"; word to meaning when none is.
  std::vector<Tools::QuestionType> questionTypes = {Tools::QuestionType::EnglishToChineseType,
                                                    Tools::QuestionType::ChineseToEnglishType,
                                                    Tools::QuestionType::EnglishSpellingType};
  bool isAutoPlay = false;      // "IsAutoPlay": the user's turns are played for the user
  bool isWaitAudio = true;      // "WordQuimbleWaitAudioPrefKey"
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
