#pragma once
// A sprite drawn in the world (snake segments, balls) through the main camera. Drawn
// before the screen canvases, lower sortingOrder first.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/resources/sprite.h"

namespace engine {

class Renderer;
class Camera;

class SpriteRenderer : public Component {
 public:
  enum class DrawMode { Simple, Sliced };

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& s);
  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  // World size; zero means the sprite's own size (pixels / pixelsPerUnit).
  Vec2 size() const;
  void SetSize(Vec2 s);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  DrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode m);

  void Draw(Renderer& renderer, const Camera& camera, int screenHeight) const;

  ~SpriteRenderer() override;
  void OnEnable() override;
  void OnDisable() override;

  // Enabled renderers in draw order (sortingOrder, then the order they were enabled).
  static const std::vector<SpriteRenderer*>& SortedForDrawing();

 private:
  Sprite sprite_;
  Color color_ = Color::white();
  Vec2 size_;
  int sortingOrder_ = 0;
  DrawMode drawMode_ = DrawMode::Simple;
  unsigned long sequence_ = 0;
};

}  // namespace engine
