#pragma once
// On every snake part: reports the colliders its trigger starts touching to whoever
// set the action (only the head gets one).
#include <functional>

#include "engine/core/component.h"
#include "engine/physics/physics_events.h"

namespace ItemScripts::WordSnake {

class SnakeSegmentItemScript : public engine::Component, public engine::ITriggerHandler2D {
 public:
  std::function<void(engine::Collider2D&)> onTriggerEnterCallback;

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    if (onTriggerEnterCallback) onTriggerEnterCallback(other);
  }
};

}  // namespace ItemScripts::WordSnake
