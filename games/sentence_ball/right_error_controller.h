#pragma once
// The verdict banner over the table: "正确" on green or "错误" on red. Hidden at start.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::SentenceBallScene::Controllers {

class RightErrorController : public engine::Component {
 public:
  static inline RightErrorController* Instance = nullptr;
  static constexpr const char* RightText = "正确";
  static constexpr const char* ErrorText = "错误";

  engine::Ref<engine::Image> wordParentPanelImage;
  engine::Ref<engine::Text> wordText;

  void ShowRightError(bool isRight);
  void HideRightError();

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::SentenceBallScene::Controllers
