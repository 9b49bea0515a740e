#pragma once
// The notice shown while the board is rearranged; it covers the board, so no card takes
// a tap meanwhile. Hidden when created.
#include <functional>

#include "engine/core/component.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

class GameTipsBgController : public engine::Component {
 public:
  static inline GameTipsBgController* Instance = nullptr;
  static constexpr const char* TipsText = "没有能配对的卡片啦，\n帮你重新摆一摆！";

  // Shows the notice for `duration` seconds, then hides it and runs `callback`.
  void ShowGameTipsBg(float duration, std::function<void()> callback);
  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
