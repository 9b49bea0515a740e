#pragma once
// The answered-questions counter of a quiz: a bar and the text "current/max". One per
// quiz scene: it registers as Instance when its scene starts.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class GameQuestionAnswerProgressSetController : public engine::Component {
 public:
  static inline GameQuestionAnswerProgressSetController* Instance = nullptr;

  engine::Ref<engine::Text> sliderNumText;
  engine::Ref<engine::Slider> slider;
  int maxNum = 0;

  void SetMaxNum(int maxNum);
  void SetSliderNum(int currentNum);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
