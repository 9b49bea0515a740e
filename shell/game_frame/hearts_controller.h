#pragma once
// The three hearts of a game with lives: full while that many are left, the game's
// empty look after. Each game gives its two sprites and keeps its own Instance.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace ScenesScripts::Public {

class HeartsController : public engine::Component {
 public:
  static constexpr int StartLives = 3;

  engine::Ref<engine::Image> blood1;
  engine::Ref<engine::Image> blood2;
  engine::Ref<engine::Image> blood3;
  int bloodNum = StartLives;

  void SetBloodNum(int num);
  int GetBloodNum() const { return bloodNum; }
  void ReduceBloodNum() { SetBloodNum(bloodNum - 1); }
  bool IsDead() const { return bloodNum <= 0; }

 protected:
  virtual const char* FullSprite() const = 0;
  virtual const char* EmptySprite() const = 0;
};

}  // namespace ScenesScripts::Public
