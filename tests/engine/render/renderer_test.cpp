#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    r = Renderer::ForSurface(200, 100);
    ASSERT_TRUE(r);
    r->BeginFrame({255, 255, 255, 255});
  }
  // Pixel of the finished frame as 0xRRGGBB.
  Uint32 At(int x, int y) {
    r->EndFrame();
    Uint32 px = 0;
    SDL_Rect one{x, y, 1, 1};
    // The pitch of 4 is one ARGB pixel; the mask below drops the alpha byte, so expected values
    // carry colour alone.
    SDL_RenderReadPixels(r->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px & 0xFFFFFF;
  }
  static Sprite Svg(const std::string& markup) { return Sprite::FromEncoded(markup.data(), markup.size(), "test"); }
  std::unique_ptr<Renderer> r;
};

constexpr const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='#ffffff'/></svg>";

TEST_F(RendererTest, PlainColourTintedSpriteAndMissingSprite) {
  ImageDraw d;
  d.rect = {10, 10, 40, 40};
  d.color = {255, 0, 0, 255};
  r->DrawImage(Sprite(), d);  // no sprite: a plain rectangle
  d.rect = {60, 10, 40, 40};
  d.color = {0, 0, 255, 255};
  r->DrawImage(Svg(kSquare), d);  // white art tinted blue, rasterised at 40 × 40
  d.rect = {110, 10, 40, 40};
  // A missing sprite differs from the empty Sprite() above: the empty one fills its rectangle with
  // the colour, while this one leaves the white background.
  r->DrawImage(Sprite::Missing("Images/none"), d);  // draws nothing
  EXPECT_EQ(At(30, 30), 0xFF0000u);
  EXPECT_EQ(At(80, 30), 0x0000FFu);
  EXPECT_EQ(At(130, 30), 0xFFFFFFu);
  EXPECT_EQ(At(5, 5), 0xFFFFFFu);
}

TEST_F(RendererTest, ClipRectangleCutsDrawing) {
  r->PushClip({0, 0, 50, 100});
  ImageDraw d;
  d.rect = {0, 0, 200, 100};
  d.color = {0, 128, 0, 255};
  r->DrawImage(Sprite(), d);
  // Clips nest by intersection: x from 0 to 50 and x from 100 to 150 share nothing. The probe at
  // 120 lies inside the inner clip alone, so it would turn green if the inner clip replaced the
  // outer one.
  r->PushClip({100, 0, 50, 50});  // does not meet the outer clip: nothing at all
  r->DrawImage(Sprite(), d);
  r->PopClip();
  r->PopClip();
  EXPECT_EQ(At(25, 50), 0x008000u);
  EXPECT_EQ(At(120, 20), 0xFFFFFFu);
}

TEST_F(RendererTest, FilledImagesShowOnlyTheirPart) {
  ImageDraw d;
  d.color = {0, 0, 0, 255};
  d.mode = DrawMode::Filled;
  d.rect = {0, 0, 100, 20};
  d.fillMethod = FillMethod::Horizontal;
  // 0.3 of a width of 100 fills x from 0 to 30, so the probe at 20 is black and the one at 50
  // stays white.
  d.fillAmount = 0.3f;
  r->DrawImage(Svg(kSquare), d);
  d.rect = {100, 0, 100, 100};
  d.fillMethod = FillMethod::Radial360;
  // The square's centre is at x = 150, so 175 lies in the filled half and 125 in the empty one.
  d.fillAmount = 0.5f;  // clockwise from 12 o'clock: the right half
  r->DrawImage(Svg(kSquare), d);
  EXPECT_EQ(At(20, 10), 0x000000u);
  EXPECT_EQ(At(50, 10), 0xFFFFFFu);
  EXPECT_EQ(At(175, 50), 0x000000u);
  EXPECT_EQ(At(125, 50), 0xFFFFFFu);
}

TEST_F(RendererTest, ClippedToACircleASquarePictureLosesItsCorners) {
  ImageDraw d;
  d.color = {200, 0, 0, 255};
  d.clipToEllipse = true;
  d.rect = {10, 10, 80, 80};
  r->DrawImage(Svg(kSquare), d);
  d.rect = {110, 10, 80, 80};
  d.angle = 30;  // turned, it stays round
  r->DrawImage(Sprite(), d);  // a plain colour clips too
  EXPECT_EQ(At(50, 50), 0xC80000u);
  EXPECT_EQ(At(50, 13), 0xC80000u);   // the top of the circle
  EXPECT_EQ(At(14, 14), 0xFFFFFFu);   // a corner of the square
  EXPECT_EQ(At(86, 86), 0xFFFFFFu);
  EXPECT_EQ(At(150, 50), 0xC80000u);
  EXPECT_EQ(At(186, 14), 0xFFFFFFu);
}

TEST_F(RendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  // 30 × 30 art: a 10-pixel red border around a blue centre.
  const std::string art =
      "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30' data-border='10'>"
      "<rect width='30' height='30' fill='#ff0000'/><rect x='10' y='10' width='10' height='10' fill='#0000ff'/></svg>";
  Sprite s = Svg(art);
  EXPECT_EQ(s.border.left, 10);
  ImageDraw d;
  d.rect = {0, 0, 200, 100};
  d.mode = DrawMode::Sliced;
  // At scale 1 a border of 10 art pixels covers 10 screen pixels, and the centre grows from 10 to
  // 180 wide. Plain stretching would make the border about 67 wide, so the probe at x = 15 would
  // be red instead of blue.
  d.sliceScale = 1;
  r->DrawImage(s, d);
  EXPECT_EQ(At(5, 50), 0xFF0000u);   // left border stays 10 wide
  EXPECT_EQ(At(15, 50), 0x0000FFu);  // centre stretched
  EXPECT_EQ(At(185, 50), 0x0000FFu);
  EXPECT_EQ(At(195, 95), 0xFF0000u);
}

TEST_F(RendererTest, ACopyFarLargerThanTheTargetShowsTheSamePixelsWhereItOverlaps) {
  // 30 x 30 art: a 10-pixel red border, a blue centre with a one-pixel green stripe at
  // x = 14. As a nine-slice 1020 wide the centre's 10 pixels span 1000 screen pixels, so
  // the stripe covers 100 of them; placed at x = -360 it lands on 50 .. 150.
  const std::string art =
      "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30' data-border='10'>"
      "<rect width='30' height='30' fill='#ff0000'/><rect x='10' y='10' width='10' height='10' fill='#0000ff'/>"
      "<rect x='14' y='10' width='1' height='10' fill='#00ff00'/></svg>";
  ImageDraw d;
  d.mode = DrawMode::Sliced;
  d.sliceScale = 1;
  d.rect = {-360, -4000, 1020, 8100};
  r->DrawImage(Svg(art), d);
  // Stretched art blends neighbouring pixels: judge by the strongest channel. A source
  // pixel off would move the stripe by 100 screen pixels.
  auto strongest = [&](int x, int y) {
    const Uint32 px = At(x, y);
    const Uint32 red = px >> 16, green = (px >> 8) & 0xFF, blue = px & 0xFF;
    return red > green && red > blue ? 'r' : green > blue ? 'g' : 'b';
  };
  EXPECT_EQ(strongest(45, 50), 'b');
  EXPECT_EQ(strongest(55, 50), 'g');
  EXPECT_EQ(strongest(145, 50), 'g');
  EXPECT_EQ(strongest(155, 50), 'b');
  EXPECT_EQ(strongest(195, 95), 'b') << "the borders lie off the target";
}

TEST_F(RendererTest, SvgIsRasterisedAtTheSizeShownAndReused) {
  Sprite s = Svg(kSquare);
  ImageDraw d;
  d.rect = {0, 0, 40, 40};
  r->DrawImage(s, d);
  EXPECT_EQ(r->frameStats().rasterisations, 1);
  r->DrawImage(s, d);
  d.rect = {50, 0, 80, 80};
  r->DrawImage(s, d);
  // The first draw at 40 × 40 makes one raster, the second reuses it, and 80 × 80 needs another.
  // BeginFrame then sets the count back, and the cached raster keeps it at 0.
  EXPECT_EQ(r->frameStats().rasterisations, 2);
  r->BeginFrame({255, 255, 255, 255});
  r->DrawImage(s, d);
  EXPECT_EQ(r->frameStats().rasterisations, 0);
}

// A window being resized shows a background at a new size every frame; the rasters of
// the old sizes must not pile up.
TEST_F(RendererTest, BigRastersAtEverNewSizesStayWithinABudget) {
  Sprite background = Svg(kSquare);
  SpriteAtlas atlas(r->sdl());
  int made = 0;
  std::size_t most = 0;
  for (int k = 0; k < 40; ++k) {
    // Widths run from 1100 to 1685, so no two rounds can share a raster.
    const int w = 1100 + 15 * k;
    const SpriteAtlas::Entry* e = atlas.Get(*background.source(), w, 600, made);
    ASSERT_NE(e, nullptr) << w;
    EXPECT_EQ(e->rect.w, w);
    // The peak is taken in each round, so going over the budget for a moment counts as well as the
    // final total.
    most = std::max(most, atlas.textureBytes());
  }
  EXPECT_EQ(made, 40);
  EXPECT_LE(most, std::size_t{64} << 20) << "40 rasters would take "
                                         << 40 * 1400 * 600 * 4 / (1 << 20) << " MiB";
  // The newest size is still cached; an old one is simply rasterised again.
  atlas.Get(*background.source(), 1100 + 15 * 39, 600, made);
  // Get raises the counter it is given when it has to rasterise. The newest width is a hit and
  // leaves it at 40; the first width was dropped to make room, so asking for it again makes it 41.
  EXPECT_EQ(made, 40);
  EXPECT_NE(atlas.Get(*background.source(), 1100, 600, made), nullptr);
  EXPECT_EQ(made, 41);
}

TEST_F(RendererTest, ScreenshotWritesAPng) {
  ImageDraw d;
  d.rect = {0, 0, 100, 100};
  d.color = {10, 20, 30, 255};
  r->DrawImage(Sprite(), d);
  r->EndFrame();
  const std::string path = std::string(WORDTRAIL_BINARY_DIR) + "/renderer_test_shot.png";
  ASSERT_TRUE(r->SaveScreenshot(path));
  SDL_Surface* back = IMG_Load(path.c_str());
  ASSERT_NE(back, nullptr);
  // The PNG loader picks its own pixel layout, so the picture is converted before its memory is
  // read as 32-bit values.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(argb->w, 200);
  EXPECT_EQ(argb->h, 100);
  // 10, 20, 30 in hexadecimal is 0A, 14, 1E. Pixel 0 is the top left corner, inside the drawn
  // square.
  EXPECT_EQ(static_cast<Uint32*>(argb->pixels)[0] & 0xFFFFFF, 0x0A141Eu);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(back);
  EXPECT_FALSE(r->SaveScreenshot("/nonexistent-dir/x.png"));
}

// The null renderer takes the same calls but counts no draws, and a screenshot reports failure
// because there is no picture to save.
TEST(RendererNull, DrawsNothingAndNeverFails) {
  auto r = Renderer::Null(100, 100);
  r->BeginFrame({0, 0, 0, 255});
  ImageDraw d;
  d.rect = {0, 0, 10, 10};
  r->DrawImage(Sprite(), d);
  r->EndFrame();
  EXPECT_EQ(r->frameStats().draws, 0);
  EXPECT_FALSE(r->SaveScreenshot("/tmp/never.png"));
}

}  // namespace
}  // namespace engine
