// Software frames redraw only the area that changed; what they show must be exactly
// what a full redraw shows, whatever changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/dirty.h"
#include "engine/render/glyph_atlas.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

class DamageTest : public UiTest {
 protected:
  std::vector<Uint32> Pixels() {
    SDL_Renderer* r = RenderSystem::renderer()->sdl();
    std::vector<Uint32> px(static_cast<std::size_t>(Screen::width) * Screen::height);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), Screen::width * 4);
    return px;
  }
  static Image* Picture(GameObject* o, const char* art, Color color = Color::white()) {
    Image* img = o->AddComponent<Image>();
    img->SetSprite(Resources::LoadSprite(art));
    img->SetColor(color);
    return img;
  }
};

TEST_F(DamageTest, APartlyRedrawnFrameEqualsAFullRedrawPixelForPixel) {
  // A busy screen: opaque backdrop, a stretched panel, a clipped list, a rotated star,
  // translucent tiles and texts over all of them.
  GameObject* back = Item("backdrop", nullptr, {1266, 585});
  Picture(back, "Images/Engine/tile", Color::FromBytes(120, 200, 255));
  GameObject* panel = Item("panel", nullptr, {500, 300}, {-200, 0});
  Picture(panel, "Images/Engine/panel")->SetType(Image::Type::Sliced);
  GameObject* list = Item("list", panel, {400, 200});
  list->AddComponent<RectMask2D>();
  GameObject* row = Item("row", list, {380, 80}, {0, 90});
  Picture(row, "Images/Engine/row", Color::FromBytes(255, 240, 200))->SetType(Image::Type::Sliced);
  Text* label = Item("label", row, {360, 70})->AddComponent<Text>();
  label->SetText("苹果 apple /ˈæpəl/");
  label->SetFontSize(40);
  GameObject* star = Item("star", nullptr, {120, 120}, {300, 100});
  Picture(star, "Images/Engine/star", Color::FromBytes(255, 200, 0));
  GameObject* tile = Item("tile", nullptr, {90, 90}, {400, -150});
  Image* tileImage = Picture(tile, "Images/Engine/ball", Color(1, 0.3f, 0.3f, 0.6f));
  Text* counter = Item("counter", nullptr, {300, 60}, {350, 220})->AddComponent<Text>();
  counter->SetText("12 个");
  counter->SetFontSize(44);
  Frames(2);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"text changes", [&] { counter->SetText("13 个"); }},
      {"picture moves", [&] { tile->rectTransform()->SetAnchoredPosition({380, -140}); }},
      {"colour changes", [&] { tileImage->SetColor(Color(0.2f, 0.8f, 0.3f, 1)); }},
      {"rotation", [&] { star->rectTransform()->SetLocalEulerAngles({0, 0, 17}); }},
      {"list scrolls under its mask", [&] { row->rectTransform()->SetAnchoredPosition({0, 70}); }},
      {"item hidden", [&] { tile->SetActive(false); }},
      {"item shown again", [&] { tile->SetActive(true); }},
  };
  const int whole = Screen::width * Screen::height;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    Frame();
    const int redrawn = RenderSystem::renderer()->frameStats().redrawnPixels;
    const std::vector<Uint32> partial = Pixels();
    RenderSystem::renderer()->RedrawAllNextFrame();
    RenderSystem::DrawFrame();
    const std::vector<Uint32> full = Pixels();
    EXPECT_GT(redrawn, 0);
    EXPECT_LT(redrawn, whole / 2) << "a small change redraws a small area";
    int differing = 0;
    for (std::size_t i = 0; i < full.size(); ++i) differing += partial[i] != full[i];
    EXPECT_EQ(differing, 0);
  }
  MarkDirty();  // a frame drawn with nothing changed
  Frame();
  EXPECT_EQ(RenderSystem::renderer()->frameStats().redrawnPixels, 0) << "nothing changed: nothing drawn";
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A pop-in scales a dialog from small to a little too big and back: its art and text are
// made once at their resting size and drawn scaled, then made sharp at the size shown
// once the scale holds still.
TEST_F(DamageTest, AScaleAnimationDrawsFromRastersAtTheRestingSize) {
  GameObject* dialog = Item("dialog", nullptr, {600, 400});
  Picture(dialog, "Images/Engine/panel")->SetType(Image::Type::Sliced);
  Picture(Item("star", dialog, {150, 150}), "Images/Engine/star");
  Text* title = Item("title", dialog, {500, 100})->AddComponent<Text>();
  title->SetText("恭喜过关");
  title->SetFontSize(60);
  dialog->rectTransform()->SetLocalScale({0.2f, 0.2f, 1});
  Frame();
  const std::uint64_t rasters = Renderer::TotalRasterisations(), glyphs = GlyphAtlas::RasterisedCount();
  for (int k = 1; k <= 20; ++k) {
    const float scale = 0.2f + 1.0f * k / 20;
    dialog->rectTransform()->SetLocalScale({scale, scale, 1});
    Frame();
  }
  EXPECT_LE(Renderer::TotalRasterisations() - rasters, 2u) << "pictures are not rasterised at every size shown";
  EXPECT_EQ(GlyphAtlas::RasterisedCount() - glyphs, 0u) << "nor glyphs";
  // Held at 1.2: after a moment it is drawn from rasters at that size.
  const std::uint64_t held = Renderer::TotalRasterisations();
  for (int k = 0; k < 25; ++k) {
    MarkDirty();
    Frame();
  }
  EXPECT_GE(Renderer::TotalRasterisations() - held, 2u) << "panel and star made sharp at the size shown";
}

}  // namespace
}  // namespace engine::test
