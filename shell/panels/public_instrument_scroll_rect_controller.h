#pragma once
// The paged content of the instructions panel: a horizontal scroll view of pages that a
// swipe turns one page at a time, gliding to the page; one dot per page marks the
// current one. A tap on the pages (clickButton, off while a swipe or glide runs) runs
// buttonClickCallback.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/resources/sprite.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace ScenesScripts::Public {

class PublicInstrumentScrollRectController : public engine::Component,
                                             public engine::IBeginDragHandler,
                                             public engine::IEndDragHandler {
 public:
  static inline PublicInstrumentScrollRectController* Instance = nullptr;

  engine::Sprite dotActiveSprite;
  engine::Sprite dotInactiveSprite;
  engine::Ref<engine::ScrollRect> scrollRect;
  int totalPages = 3;
  std::vector<engine::Ref<engine::Image>> dots;
  engine::Ref<engine::RectTransform> content;
  int currentPageIndex = 0;
  float targetPosition = 0;
  bool isLerping = false;
  float smoothTime = 0.2f;
  float velocity = 0;
  engine::Vec2 dragStartPosition;
  engine::Ref<engine::Button> clickButton;
  std::function<void()> buttonClickCallback;

  void GoToFirstPage();
  // Horizontal scroll position of a page: 0 first … 1 last (0 with a single page).
  float PagePosition(int index) const;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void GoToPage(int index, bool glide);
  void UpdateDots();
  void SetClickable(bool clickable);
};

}  // namespace ScenesScripts::Public
