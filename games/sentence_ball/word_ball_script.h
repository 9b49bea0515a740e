#pragma once
// One lettered ball on the table: its disc, the ring shown while it is selected, its
// physics body and the piece of text it carries. A press on the ball toggles its
// selection and reports it through clickCallback; every physics step its rotation is
// kept within MinRotation..MaxRotation so the piece stays readable.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_events.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace ItemScripts::SentenceBall {

class WordBallScript : public engine::Component, public engine::IMouseDownHandler2D {
 public:
  using ClickCallback = std::function<void(bool isSelected, WordBallScript* ball)>;

  static constexpr float MinRotation = -30;
  static constexpr float MaxRotation = 30;
  static constexpr float MinDiameter = 1.2f;
  static constexpr float RingMargin = 0.3f;
  // Text widths are canvas units of the ball's label, 100 to a world unit.
  static constexpr float TextUnitsPerWorldUnit = 100;

  engine::Ref<engine::CircleCollider2D> wordBallCollider;
  engine::Ref<engine::SpriteRenderer> wordBallSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> wordBallBgSpriteRenderer;
  engine::Ref<engine::Rigidbody2D> wordBallRigidbody2D;
  engine::Ref<engine::Text> wordText;
  std::string word;
  // Position among the balls of the batch: the tile this ball is in the word's spelling row.
  int tileIndex = -1;
  float diameter = 3.2f;
  float bgDiameter = 3.6f;
  bool isSelected = false;
  ClickCallback clickCallback;
  ClickCallback tempClickCallback;
  // Asked before a press toggles the ball; a press while it says no does nothing.
  std::function<bool()> canClick;

  void SetWord(const std::string& text);
  void SetSelected();
  void SetUnSelected();
  void ClampRotation();
  // The collider's current radius in world units (larger while selected).
  float radius() const;

  void OnMouseDown() override;
  void FixedUpdate() override { ClampRotation(); }
};

}  // namespace ItemScripts::SentenceBall
