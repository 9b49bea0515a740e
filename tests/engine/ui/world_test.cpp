/*
 * Checks the world-space side of drawing: camera conversion, target following and the order of
 * sprites and canvases. The numbers rest on a 1266 × 585 screen and an orthographic size of 5,
 * which gives 58.5 pixels per world unit. Camera tests move a target, run frames and read the
 * camera's position. The drawing test renders a frame for each probe and compares one pixel's
 * colour.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

class WorldTest : public UiTest {
 protected:
  Camera* MakeCamera() {
    GameObject* o = GameObject::Create("Main Camera");
    auto* c = o->AddComponent<Camera>();
    c->backgroundColor = Color::white();
    return c;
  }
  // Pixel at screen coordinates with the origin at the top-left, as 0xRRGGBB.
  Uint32 Pixel(int x, int y) {
    // Draws first, so the probe sees changes made since the last frame without a call to Frame.
    RenderSystem::DrawFrame();
    Uint32 px = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(RenderSystem::renderer()->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px & 0xFFFFFF;
  }
  SpriteRenderer* Square(Vec2 at, Color color, int order) {
    GameObject* o = GameObject::Create("Square");
    o->transform()->SetPosition({at.x, at.y, 0});
    auto* sr = o->AddComponent<SpriteRenderer>();
    // Plain white art, so the tint set below comes out as exactly the colour the pixel checks
    // expect.
    const char* svg = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' fill='#fff'/></svg>";
    sr->SetSprite(Sprite::FromEncoded(svg, std::strlen(svg)));
    sr->SetColor(color);
    sr->SetSortingOrder(order);
    return sr;
  }
};

TEST_F(WorldTest, OrthographicCameraConvertsBothWays) {
  Camera* cam = MakeCamera();
  cam->transform()->SetPosition({2, 1, -10});
  const float ppu = 585.f / 10;  // size 5: ten world units over the screen height
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), ppu);
  const Vec2 centre = cam->WorldToScreenPoint({2, 1, 0});
  EXPECT_FLOAT_EQ(centre.x, 633);
  EXPECT_FLOAT_EQ(centre.y, 292.5f);
  // One unit right and two up from the centre at (2, 1) gives (3, 3); screen y grows upwards here,
  // unlike in Pixel.
  const Vec3 back = cam->ScreenToWorldPoint({633 + ppu, 292.5f + 2 * ppu});
  EXPECT_NEAR(back.x, 3, 1e-4f);
  EXPECT_NEAR(back.y, 3, 1e-4f);
  EXPECT_EQ(GetRenderHooks().worldToScreen({2, 1, 0}), centre);
}

TEST_F(WorldTest, FollowTargetWithDampingStaysInsideBounds) {
  Camera* cam = MakeCamera();
  GameObject* target = GameObject::Create("SnakeHeadPrefab");
  cam->followTarget = target->transform();
  cam->useBounds = true;
  // The bounds hold the edges of the view, not its centre. At (4, 2) the view reaches 14.82 and 7,
  // inside 20 and 10, so nothing is clamped. For a target at (50, -50) the centre stops at 20 -
  // 10.82 = 9.18 and -10 + 5 = -5.
  cam->bounds = Rect::MinMax(-20, -10, 20, 10);  // half view: 10.82 × 5
  target->transform()->SetPosition({4, 2, 0});
  Frame();
  EXPECT_EQ(cam->transform()->position().xy(), (Vec2{4, 2}));
  target->transform()->SetPosition({50, -50, 0});  // far outside: clamped to the edge
  Frame();
  EXPECT_NEAR(cam->transform()->position().x, 20 - 5 * 1266.f / 585, 1e-3f);
  EXPECT_NEAR(cam->transform()->position().y, -5, 1e-3f);
  EXPECT_EQ(cam->transform()->position().z, 0);  // following moves x and y only

  // The camera starts this part at about x 9.18 and should approach 0 gradually, so one frame has
  // to land in between.
  cam->useBounds = false;
  cam->followDamping = 0.5f;
  target->transform()->SetPosition({0, 0, 0});
  const float before = cam->transform()->position().x;
  Frame();
  const float after = cam->transform()->position().x;
  EXPECT_LT(after, before);
  EXPECT_GT(after, 0) << "damped: not there in one frame";
  Frames(600);
  EXPECT_NEAR(cam->transform()->position().x, 0, 1e-2f);
}

TEST_F(WorldTest, FollowOffsetFramesTheTargetOffCentre) {
  Camera* cam = MakeCamera();
  GameObject* target = GameObject::Create("SnakeHeadPrefab");
  target->transform()->SetPosition({3, 2, 0});
  cam->followTarget = target->transform();
  cam->followOffset = {0, 1};
  // Places the camera without a frame: target (3, 2) plus offset (0, 1) gives (3, 3).
  cam->SnapToTarget();
  EXPECT_EQ(cam->transform()->position().xy(), (Vec2{3, 3}));
  target->transform()->SetPosition({-1, 0, 0});
  Frame();
  EXPECT_EQ(cam->transform()->position().xy(), (Vec2{-1, 1}));
  // One unit below the centre of the screen.
  EXPECT_FLOAT_EQ(cam->WorldToScreenPoint(target->transform()->position()).y, 292.5f - cam->pixelsPerUnit());
}

TEST_F(WorldTest, WorldSpritesBySortingOrderThenScreenCanvases) {
  MakeCamera();
  Square({0, 0}, Color::FromBytes(255, 0, 0), 5);
  Square({0.5f, 0}, Color::FromBytes(0, 255, 0), 1);  // lower order: drawn first, under red
  EXPECT_EQ(Pixel(633, 292), 0xFF0000u);
  // 50 pixels are about 0.85 units, past the red square's edge but still on the green one, which
  // is centred at 0.5.
  EXPECT_EQ(Pixel(633 + 50, 292), 0x00FF00u);
  // A screen canvas covers the world; a nested canvas with override sorting goes on top.
  GameObject* panel = Item("Panel", nullptr, {100, 100});
  panel->AddComponent<Image>()->SetColor(Color::FromBytes(0, 0, 255));
  EXPECT_EQ(Pixel(633, 292), 0x0000FFu);
  GameObject* nested = Item("Popup", nullptr, {40, 40});
  nested->AddComponent<Canvas>();
  nested->GetComponent<Canvas>()->overrideSorting = true;
  nested->GetComponent<Canvas>()->sortingOrder = 10;
  nested->AddComponent<Image>()->SetColor(Color::FromBytes(255, 255, 0));
  nested->transform()->SetAsFirstSibling();  // first in the hierarchy, still on top by its order
  EXPECT_EQ(Pixel(633, 292), 0xFFFF00u);
  // A CanvasGroup fades the panel.
  panel->AddComponent<CanvasGroup>()->SetAlpha(0);
  // 25 pixels left of centre is outside the popup, which reaches 20, but within the panel, which
  // reaches 50. With the panel at alpha 0 the red square shows; the green one does not extend to
  // this side.
  EXPECT_EQ(Pixel(633 - 25, 292), 0xFF0000u);
}

}  // namespace
}  // namespace engine::test
