#pragma once
// The stored form of the card game's question kinds: three booleans joined by ",",
// English to Chinese, Chinese to English, spelling. Written capitalised ("True,False,
// True"); read in either case.
#include <array>
#include <string>
#include <string_view>

namespace ScenesScripts::SettingScene::Utils {

using QuestionTypeSelection = std::array<bool, 3>;

// A part missing or not a boolean reads as off, as the card game reads it.
QuestionTypeSelection ParseQuestionTypeSelection(std::string_view stored);
std::string FormatQuestionTypeSelection(const QuestionTypeSelection& kinds);

}  // namespace ScenesScripts::SettingScene::Utils
