#pragma once
// Keep the game menu's grid spread over its parent: equal horizontal gaps for the
// columns, and the rows centred vertically (a little above the middle). Each follows
// its parent's size as the screen changes.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

namespace ScenesScripts::SelectGameScene::Controllers {

class DynamicGridLayoutController : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> parentRectTransform;
  engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
  float lastParentWidth = 0;

  void AdjustLayout();
  void Start() override;
  void Update() override;
};

class DynamicVerticalGridLayoutController : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> parentRectTransform;
  engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
  float lastParentHeight = 0;
  int rowCount = 2;
  int spacing = 15;  // the row gap the layout assumes is fixed at 15 (see AdjustLayout)
  int upOffset = 25;

  void AdjustLayout();
  void Start() override;
  void Update() override;
};

}  // namespace ScenesScripts::SelectGameScene::Controllers
