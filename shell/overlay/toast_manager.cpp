#include "shell/overlay/toast_manager.h"

#include <algorithm>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "shell/log/log_manager.h"

namespace ScenesScripts::Public {
namespace {

// Room around the text inside the pill, and the widest the pill may grow before the
// text wraps (canvas units of the 2532 × 1170 reference).
constexpr float kPaddingX = 64;
constexpr float kPaddingY = 30;
constexpr float kMaxTextWidth = 1700;
// Half the game frame's 190-unit top bar below the top edge.
constexpr float kTopBarMiddle = 95;

// A pill with fully round ends at exactly this size: drawn as one crisp picture, so
// the ends never stretch into ellipses whatever the length of the text.
engine::Sprite PillSprite(float width, float height) {
  // Rounded to whole units. Half the height as corner radius makes the ends semicircles: a 628 by
  // 130 pill gets a radius of 65.
  const int w = static_cast<int>(width + 0.5f), h = static_cast<int>(height + 0.5f);
  const std::string markup = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                             "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
                             "\" height=\"" + std::to_string(h) + "\" rx=\"" + std::to_string(h / 2.0) +
                             "\" fill=\"#ffffff\"/></svg>";
  return engine::Sprite::FromSource(engine::ImageSource::FromSvg(markup, w, h), "toast_pill");
}

}  // namespace

void ToastManager::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  if (toastPanel) toastPanel->SetActive(false);
}

void ToastManager::OnDestroy() {
  // A duplicate removed by Awake leaves the first overlay's Instance alone.
  if (Instance == this) Instance = nullptr;
}

void ToastManager::Toast(const std::string& message, Place place) {
  if (Instance) {
    Instance->ShowToast(message, place);
  } else {
    Tools::LogManager::LogWarning("Toast without a toast overlay: " + message);
  }
}

void ToastManager::ShowToast(const std::string& message, Place place) {
  if (currentToastRoutine) StopCoroutine(currentToastRoutine);
  currentToastRoutine = {};
  if (toastText) toastText->SetText(message);
  PlacePanel(place);
  currentToastRoutine = StartCoroutine(ShowToastRoutine());
}

engine::Routine ToastManager::ShowToastRoutine() {
  if (toastPanel) toastPanel->SetActive(true);
  FitPanelToText();
  // The previous toast may have been stopped in the middle of its fade, so full opacity is
  // restored.
  if (canvasGroup) canvasGroup->SetAlpha(1);

  co_await engine::WaitForSeconds(displayDuration);

  const float startAlpha = canvasGroup ? canvasGroup->alpha() : 1.0f;
  float progress = 0;
  while (progress < 1) {
    if (canvasGroup) canvasGroup->SetAlpha(startAlpha * (1 - std::clamp(progress, 0.0f, 1.0f)));
    // With a fadeDuration of 0.5 and frames of 0.1 s, progress grows by 0.2, so each frame takes a
    // fifth of startAlpha away.
    progress += engine::Time::deltaTime / fadeDuration;
    co_await engine::NextFrame();
  }
  // The last pass of the loop drew a progress below 1, so the end value is set here.
  if (canvasGroup) canvasGroup->SetAlpha(0);
  if (toastPanel) toastPanel->SetActive(false);
  currentToastRoutine = {};
}

void ToastManager::PlacePanel(Place place) {
  engine::RectTransform* rect = toastPanel ? toastPanel->rectTransform() : nullptr;
  if (!rect) return;
  const bool top = place == Place::TopBar;
  const engine::Vec2 anchor{0.5f, top ? 1.f : BottomAnchorY};
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot({0.5f, top ? 0.5f : 0.f});  // at the bottom, longer messages grow upwards
  rect->SetAnchoredPosition({0, top ? -kTopBarMiddle : 0.f});
}

// The pill follows its text: one line up to kMaxTextWidth, wrapped beyond it.
void ToastManager::FitPanelToText() {
  if (!toastText || !toastPanel) return;
  engine::RectTransform* textRect = toastText->rectTransform();
  engine::RectTransform* panelRect = toastPanel->rectTransform();
  if (!textRect || !panelRect) return;
  toastText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(textRect);
  const float width = std::min(toastText->preferredWidth(), kMaxTextWidth);
  toastText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  textRect->SetSizeDelta({width, textRect->sizeDelta().y});
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(textRect);
  const float height = toastText->preferredHeight();
  textRect->SetSizeDelta({width, height});
  // Padding counts on both sides: a text of 500 by 70 gives a pill of 628 by 130.
  const engine::Vec2 size{width + 2 * kPaddingX, height + 2 * kPaddingY};
  panelRect->SetSizeDelta(size);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
  // The picture is made again only when the size differs from the last one drawn.
  if (auto* pill = toastPanel->GetComponent<engine::Image>(); pill && !(size == pillSize_)) {
    pill->SetSprite(PillSprite(size.x, size.y));
    pill->SetType(engine::Image::Type::Simple);
    pillSize_ = size;
  }
}

}  // namespace ScenesScripts::Public
