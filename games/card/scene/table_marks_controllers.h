#pragma once
// Small marks of the table: the turning direction ring around the centre and the
// badge with the cards a draw-two chain owes.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::WordQuimbleScene::Controllers {

class ReverseDeckController : public engine::Component {
 public:
  static inline ReverseDeckController* Instance = nullptr;

  engine::Ref<engine::Image> reverseDeckImage;
  float rotationSpeed = 50;  // degrees per second
  bool isRotating = false;
  bool isClockwise = true;

  void ShowReverse();
  void HideReverse();
  // Clockwise turns the ring with the clock; the other way it is mirrored.
  void SetReverseDeck(bool clockwise);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

class PlusNumController : public engine::Component {
 public:
  static inline PlusNumController* Instance = nullptr;

  engine::Ref<engine::GameObject> plusNumBg;
  engine::Ref<engine::Text> plusNumText;

  void ShowPlusNumText();
  void HidePlusNumText();
  void SetPlusNumText(int num);  // "+{0}"

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
