#pragma once
// The quiz's help button: the instructions of the current direction, with no action on
// closing.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace ScenesScripts::ChoiceAnswerScene::Controllers {

class InstrumentTopController : public engine::Component {
 public:
  static inline InstrumentTopController* Instance = nullptr;
  static constexpr const char* ShowTextEnglishToChinese =
      "1、请根据单词，选择正确的单词释义。\n2、本关通关可获得10-20颗随机数量的智慧宝石。";
  static constexpr const char* ShowTextChineseToEnglish =
      "1、请根据词义，选择正确的单词。\n2、本关通关可获得10-20颗随机数量的智慧宝石。";

  engine::Ref<engine::Button> instrumentButton;

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::ChoiceAnswerScene::Controllers
