/*
 * Lays out pages side by side and moves a scroll view between them. Start sizes the pages from the
 * viewport, and GoToPage sets the target, either jumping there or leaving the movement to Update.
 * A drag stops the glide and turns taps off; its end picks the neighbouring page, and taps come
 * back when Update reaches the target. currentPageIndex and targetPosition are set together in
 * GoToPage, so the dots and the scroll position agree on the page.
 */
#include "shell/panels/public_instrument_scroll_rect_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace ScenesScripts::Public {
namespace {

// Critically damped spring toward `target` (the classic smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The lower limit keeps the division below away from zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) without calling it. With smoothTime 0.2 and dt 0.02, omega is 10 and x is
  // 0.2, which gives about 0.819.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

void PublicInstrumentScrollRectController::Awake() {
  Instance = this;
  if (clickButton)
    clickButton->onClick.AddListener([this] {
      if (std::function<void()> run = buttonClickCallback) run();
    });
  if (dots.size() == 1 && dots[0]) dots[0]->gameObject()->SetActive(false);
}

void PublicInstrumentScrollRectController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PublicInstrumentScrollRectController::Start() {
  // Without a viewport, the scroll view's own rectangle supplies the page width.
  engine::RectTransform* view = scrollRect ? (scrollRect->viewport ? scrollRect->viewport.get() : scrollRect->rectTransform())
                                           : nullptr;
  if (view && content) {
    const float width = view->rect().width;
    const int pages = std::max(totalPages, 1);
    // Anchored to the left edge and stretched over the full height. With 3 pages and a view 800
    // wide, the content is 2400 wide and the pages start at 0, 800 and 1600.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({width * pages, 0});
    int index = 0;
    for (engine::GameObject* page : content->gameObject()->children()) {
      engine::RectTransform* rect = page->rectTransform();
      // A child without a rectangle takes no slot, since index grows only when a page is placed.
      if (!rect) continue;
      rect->SetAnchors({0, 0}, {0, 1});
      rect->SetPivot({0, 0.5f});
      rect->SetSizeDelta({width, 0});
      rect->SetAnchoredPosition({width * index++, 0});
    }
  }
  GoToPage(0, false);
}

float PublicInstrumentScrollRectController::PagePosition(int index) const {
  // Three pages lie at 0, 0.5 and 1. The test also avoids a division by zero with a single page.
  return totalPages > 1 ? static_cast<float>(index) / static_cast<float>(totalPages - 1) : 0.f;
}

void PublicInstrumentScrollRectController::GoToFirstPage() { GoToPage(0, false); }

void PublicInstrumentScrollRectController::GoToPage(int index, bool glide) {
  // A swipe beyond either end stays on the same page and glides back to it. The inner max keeps
  // the upper bound at 0 or more, as std::clamp needs when totalPages is 0.
  currentPageIndex = std::clamp(index, 0, std::max(totalPages - 1, 0));
  targetPosition = PagePosition(currentPageIndex);
  if (glide) {
    isLerping = true;
  } else {
    isLerping = false;
    velocity = 0;
    if (scrollRect) {
      scrollRect->StopMovement();
      scrollRect->SetHorizontalNormalizedPosition(targetPosition);
    }
    SetClickable(true);
  }
  UpdateDots();
}

void PublicInstrumentScrollRectController::OnBeginDrag(engine::PointerEventData& e) {
  isLerping = false;
  dragStartPosition = e.position;
  SetClickable(false);
}

void PublicInstrumentScrollRectController::OnEndDrag(engine::PointerEventData& e) {
  // Only the sign counts: a pull of 5 turns the page just like a pull of 500, and 0 glides back to
  // the current page.
  const float moved = e.position.x - dragStartPosition.x;
  int index = currentPageIndex;
  if (moved > 0) --index;       // pulled right: the page before
  else if (moved < 0) ++index;  // pulled left: the page after
  if (scrollRect) scrollRect->StopMovement();
  GoToPage(index, true);
}

// The glide runs on the unscaled clock: the panel may be opened while a game is paused.
void PublicInstrumentScrollRectController::Update() {
  if (!isLerping || !scrollRect) return;
  // Stops the scroll view's own movement so that it does not work against the glide.
  scrollRect->StopMovement();
  const float now = SmoothDamp(scrollRect->horizontalNormalizedPosition(), targetPosition, velocity, smoothTime,
                               engine::Time::unscaledDeltaTime);
  // The spring slows down as it nears the target, so the last 0.001 is jumped to give the glide a
  // definite end and turn taps on again.
  if (std::fabs(now - targetPosition) < 0.001f) {
    scrollRect->SetHorizontalNormalizedPosition(targetPosition);
    isLerping = false;
    velocity = 0;
    SetClickable(true);
  } else {
    scrollRect->SetHorizontalNormalizedPosition(now);
  }
}

void PublicInstrumentScrollRectController::UpdateDots() {
  for (size_t i = 0; i < dots.size(); ++i)
    if (dots[i]) dots[i]->SetSprite(static_cast<int>(i) == currentPageIndex ? dotActiveSprite : dotInactiveSprite);
}

void PublicInstrumentScrollRectController::SetClickable(bool clickable) {
  if (clickButton) clickButton->SetInteractable(clickable);
}

}  // namespace ScenesScripts::Public
