/*
 * Shows the explosion picture for a crash and then calls the finish action. Explode works out the
 * hit point at once and hands it to the coroutine Run, which does the waiting, showing and hiding.
 * Because the point is fixed before the first wait, a snake moved or rebuilt meanwhile doesn't
 * shift the picture.
 */
#include "games/snake/snake_explode_controller.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "games/snake/word_snake_prefabs.h"
#include "shell/log/log_manager.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

void SnakeExplodeController::Awake() {
  Instance = this;
  if (explodeImgTransform) explodeImgTransform->gameObject()->SetActive(false);
}

void SnakeExplodeController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SnakeExplodeController::Explode(Data::SnakePoint direction, std::function<void()> finishCallback) {
  engine::Vec3 point;
  if (snakeParent && snakeParent->gameObject()->childCount() > 0) {
    point = snakeParent->gameObject()->GetChild(0)->transform()->position();
    // Half a head ahead of its centre: with direction (1, 0) only x shifts.
    point.x += direction.x * kSnakeHeadSize / 2;
    point.y += direction.y * kSnakeHeadSize / 2;
  }
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", point.x, point.y);
  Tools::LogManager::Log(std::string("爆炸点为：") + text);
  StartCoroutine(Run(point, std::move(finishCallback)));
}

// Both parameters are taken by value because they are used after the waits, when Explode has long
// returned.
engine::Routine SnakeExplodeController::Run(engine::Vec3 point, std::function<void()> finishCallback) {
  co_await engine::WaitForSeconds(ShowDelay);
  if (explodeImgTransform) {
    explodeImgTransform->SetPosition({point.x, point.y, 0});
    explodeImgTransform->gameObject()->SetActive(true);
  }
  co_await engine::WaitForSeconds(ShowTime);
  if (explodeImgTransform) explodeImgTransform->gameObject()->SetActive(false);
  if (finishCallback) finishCallback();
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
