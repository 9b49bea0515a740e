#pragma once
// The three hearts in the top bar: full while that many hearts are left, grey after.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace ScenesScripts::WordSnakeScene::Controllers {

class SnakeBloodController : public engine::Component {
 public:
  static inline SnakeBloodController* Instance = nullptr;
  static constexpr const char* FullHeart = "Images/WordClisionPage/heart";
  static constexpr const char* LostHeart = "Images/WordClisionPage/heart_decrease";

  engine::Ref<engine::Image> blood1;
  engine::Ref<engine::Image> blood2;
  engine::Ref<engine::Image> blood3;
  int bloodNum = 3;

  void SetBloodNum(int num);
  int GetBloodNum() const { return bloodNum; }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
