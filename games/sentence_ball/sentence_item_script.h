#pragma once
// The word card: the Chinese meaning above the row of blanks being filled.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace ItemScripts::SentenceBall {

class SentenceItemScript : public engine::Component {
 public:
  engine::Ref<engine::Text> meaningText;
  engine::Ref<engine::Text> sentenceText;

  void SetMeaning(const std::string& text);
  void SetSentence(const std::string& text);
};

}  // namespace ItemScripts::SentenceBall
