/*
 * Writes the two labels of the word card; a label that is not wired is skipped without an error.
 */
#include "games/sentence_ball/sentence_item_script.h"

#include "engine/ui/text.h"

namespace ItemScripts::SentenceBall {

void SentenceItemScript::SetMeaning(const std::string& text) {
  if (meaningText) meaningText->SetText(text);
}

void SentenceItemScript::SetSentence(const std::string& text) {
  if (sentenceText) sentenceText->SetText(text);
}

}  // namespace ItemScripts::SentenceBall
