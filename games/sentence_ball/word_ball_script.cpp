/*
 * Fits a ball to its text, switches its selection and limits its tilt. SetWord works out both
 * diameters, which the selection methods then use for the collider, so it comes before any tap. A
 * press passes canClick first, and clickCallback hears of the change once the ball's own state is
 * up to date.
 */
#include "games/sentence_ball/word_ball_script.h"

#include <algorithm>

#include "engine/core/rect_transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "games/sentence_ball/sentence_ball_color_utils.h"

namespace ItemScripts::SentenceBall {

using ScenesScripts::SentenceBallScene::Utils::SentenceBallColorUtils;

void WordBallScript::SetWord(const std::string& text) {
  word = text;
  float textWidth = 0;
  if (wordText) {
    wordText->SetText(text);
    textWidth = wordText->preferredWidth();
  }
  // A text 150 units wide gives 1.5 + 0.4 = 1.9, and a ring of 2.2. One of 50 units gives 0.9,
  // which is raised to the minimum of 1.2.
  diameter = std::max(textWidth / TextUnitsPerWorldUnit + 0.4f, MinDiameter);
  bgDiameter = diameter + RingMargin;
  if (wordBallSpriteRenderer) wordBallSpriteRenderer->SetSize({diameter, diameter});
  if (wordBallCollider) wordBallCollider->SetRadius(diameter / 2);
  if (wordBallBgSpriteRenderer) wordBallBgSpriteRenderer->SetSize({bgDiameter, bgDiameter});
  if (wordText) {
    // The label spans the disc so the piece stays centred on it.
    if (auto* rect = wordText->gameObject()->rectTransform())
      rect->SetSizeDelta({std::max(textWidth, diameter * TextUnitsPerWorldUnit), TextUnitsPerWorldUnit});
  }
  // The callback is set aside while the ball is reset, so that giving it a new word is not
  // reported as a tap. It is cleared explicitly because a moved-from std::function has no
  // guaranteed state.
  tempClickCallback = std::move(clickCallback);
  clickCallback = nullptr;
  SetUnSelected();
  clickCallback = std::move(tempClickCallback);
  tempClickCallback = nullptr;
  if (wordBallSpriteRenderer) wordBallSpriteRenderer->SetColor(SentenceBallColorUtils::GetRandomBackgroundColor());
}

void WordBallScript::SetSelected() {
  // While selected, the collider reaches to the edge of the ring, so other balls are kept off the
  // ring as well as the disc.
  if (wordBallCollider) wordBallCollider->SetRadius(bgDiameter / 2);
  if (wordBallBgSpriteRenderer) wordBallBgSpriteRenderer->gameObject()->SetActive(true);
  isSelected = true;
  if (clickCallback) clickCallback(true, this);
}

// Reports through clickCallback even if the ball was not selected, so callers that want silence
// have to take the callback away first, as SetWord does.
void WordBallScript::SetUnSelected() {
  if (wordBallCollider) wordBallCollider->SetRadius(diameter / 2);
  if (wordBallBgSpriteRenderer) wordBallBgSpriteRenderer->gameObject()->SetActive(false);
  isSelected = false;
  if (clickCallback) clickCallback(false, this);
}

void WordBallScript::ClampRotation() {
  engine::Rigidbody2D* body = wordBallRigidbody2D.get();
  if (!body) return;
  // The body holds the limits after each solver step; a tilt set from outside (a reused
  // ball, a script) is brought back here before the next one.
  body->SetRotationLimits(MinRotation, MaxRotation);
  const float rotation = body->rotation();
  // A tilt of 45 becomes 30 and one of -31 becomes -30; a tilt within the limits is not written,
  // which leaves the body's motion alone.
  if (rotation < MinRotation || rotation > MaxRotation) body->SetRotation(std::clamp(rotation, MinRotation, MaxRotation));
}

float WordBallScript::radius() const { return wordBallCollider ? wordBallCollider->radius() : diameter / 2; }

void WordBallScript::OnMouseDown() {
  if (canClick && !canClick()) return;
  if (isSelected)
    SetUnSelected();
  else
    SetSelected();
}

}  // namespace ItemScripts::SentenceBall
