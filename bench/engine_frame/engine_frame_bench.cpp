// Frame costs of a busy screen: 300 UI items (grids of tiles and free-moving pictures)
// and 40 labels in Chinese, English and phonetic symbols, drawn by the headless software
// renderer at 1266 × 585. Steady frames must rasterise no glyph or picture and allocate
// nothing on the C++ heap; the counters report both per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/utf8.h"
#include "engine/resources/resources.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/render_system.h"
#include "engine/ui/text.h"
#include "engine/ui/layout_utility.h"
#include "engine/input/raycast.h"

// ---- heap allocation counter ----
// The replaced operators pair malloc with free, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_allocations{0};
// Counts the request, then takes the memory from malloc. A size of 0 becomes 1, since malloc(0)
// may return null and would then end in bad_alloc, while operator new owes its caller a non-null
// pointer. Relaxed order is enough because the count is a plain tally that orders no other data.
// Memory that C code takes straight from malloc does not pass here and is not counted.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The array form counts for itself and calls malloc directly. Were it to forward to the operator
// above and also count, one array would be tallied twice.
void* operator new[](std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// These four must stay in step with the operators above: the memory came from malloc, so it has to
// go back through free. The sized forms drop the size, which free does not need.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// Moves the free pictures every frame, as game items do.
class Mover : public Component {
 public:
  // items and homes run in parallel: the picture at index i circles the home at index i. Update
  // takes its bound from items alone, so each push to one needs a push to the other. The pointers
  // do not own the pictures, which must live as long as this component is updated.
  std::vector<RectTransform*> items;
  std::vector<Vec2> homes;
  void Update() override {
    const float t = static_cast<float>(Time::time);
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The pictures are 0.37 radians apart, so they do not move as one block. At time 0 picture 0
      // has phase 0 and sits at its home plus (0, 20). Time counts double, so a full turn takes
      // about 3.14 seconds.
      const float phase = t * 2 + static_cast<float>(i) * 0.37f;
      // The offset is added to the fixed home and not to the current position, so the pictures
      // stay within 30 units across and 20 up or down and never drift.
      items[i]->SetAnchoredPosition(homes[i] + Vec2{std::sin(phase) * 30, std::cos(phase) * 20});
    }
  }
};

// The bright palette the app's scenes use.
const Color kPalette[] = {Color::FromBytes(239, 83, 80),  Color::FromBytes(255, 167, 38), Color::FromBytes(255, 213, 79),
                          Color::FromBytes(102, 187, 106), Color::FromBytes(66, 165, 245), Color::FromBytes(171, 71, 188),
                          Color::FromBytes(236, 64, 122)};

// Ten texts: BuildScene picks them with i % 10, so that divisor has to follow the length of this
// list. Its 40 labels show each text four times.
const char* const kLabels[] = {"苹果", "apple", "/ˈæpəl/", "你好，世界！", "Hello, world!", "/həˈloʊ/",
                               "我们一起学单词", "Let's learn words", "/wɜːdz/", "书包 school bag"};

// Builds the whole scene under one canvas and returns the Mover, so that a benchmark can switch
// the motion off. It does not clear what was there before: callers reset the main loop first, or
// the scenes would pile up.
Mover* BuildScene() {
  GameObject* canvasObj = GameObject::CreateUI("Canvas");
  canvasObj->AddComponent<Canvas>();
  canvasObj->AddComponent<CanvasScaler>();
  const Sprite tile = Resources::LoadSprite("Images/Engine/tile");
  const Sprite row = Resources::LoadSprite("Images/Engine/row");
  const Sprite ball = Resources::LoadSprite("Images/Engine/ball");

  // 200 tiles in four grids.
  for (int g = 0; g < 4; ++g) {
    GameObject* grid = GameObject::CreateUI("letterGrid", canvasObj);
    RectTransform* rt = grid->rectTransform();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    // Lays the grids out two by two, with integer division giving the row. Grids 0 to 3 land at
    // (40, -40), (660, -40), (40, -460) and (660, -460). Anchor and pivot are both at the top
    // left, so a lower row has a more negative y.
    rt->SetAnchoredPosition({40.f + (g % 2) * 620, -40.f - (g / 2) * 420});
    rt->SetSizeDelta({600, 400});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {56, 56};
    layout->spacing = {4, 4};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Ten columns need 10 * 56 + 9 * 4 = 596 of the 600 units of width. The 50 cells make five
    // rows, 5 * 56 + 4 * 4 = 296 units high, within the 400 given.
    layout->constraintCount = 10;
    for (int i = 0; i < 50; ++i) {
      GameObject* cell = GameObject::CreateUI("LetterTile", grid);
      Image* img = cell->AddComponent<Image>();
      img->SetSprite(tile);
      img->SetColor(kPalette[i % 7]);
    }
  }
  // 100 free pictures that move.
  Mover* mover = canvasObj->AddComponent<Mover>();
  for (int i = 0; i < 100; ++i) {
    GameObject* o = GameObject::CreateUI("WordBall", canvasObj);
    RectTransform* rt = o->rectTransform();
    rt->SetSizeDelta({90, 90});
    // Homes form five rows of 20, filled from the left. Picture 45 is in column 5 of row 2, so its
    // home is (-550, -330).
    const Vec2 home{-1100.f + (i % 20) * 110, -450.f + (i / 20) * 60};
    rt->SetAnchoredPosition(home);
    Image* img = o->AddComponent<Image>();
    img->SetSprite(ball);
    img->SetColor(kPalette[(i + 3) % 7]);
    // The transform and its home are pushed together, which keeps the two lists of the Mover the
    // same length and in the same order.
    mover->items.push_back(rt);
    mover->homes.push_back(home);
  }
  // 40 labels in a column that fits its content.
  GameObject* column = GameObject::CreateUI("wordColumn", canvasObj);
  RectTransform* crt = column->rectTransform();
  crt->SetAnchors({1, 1}, {1, 1});
  crt->SetPivot({1, 1});
  crt->SetAnchoredPosition({-40, -40});
  // The height of 100 is just a starting value: the fitter added below sets it from the content.
  // The width stays, and holds four cells of 270, which is 1080.
  crt->SetSizeDelta({1100, 100});
  auto* grid = column->AddComponent<GridLayoutGroup>();
  grid->cellSize = {270, 52};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  // 40 labels in four columns make ten rows, and the column's height follows what the grid asks
  // for them. This gives the layout pass a size that depends on children, besides the fixed grids.
  column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 40; ++i) {
    GameObject* o = GameObject::CreateUI("wordText", column);
    Image* bg = o->AddComponent<Image>();
    bg->SetSprite(row);
    bg->SetType(Image::Type::Sliced);
    bg->SetColor(Color::FromBytes(255, 248, 225));
    GameObject* label = GameObject::CreateUI("label", o);
    label->rectTransform()->Stretch();
    Text* t = label->AddComponent<Text>();
    t->SetText(kLabels[i % 10]);
    t->SetFontSize(40);
    t->SetAlignment(TextAnchor::MiddleCenter);
  }
  return mover;
}

// Process-wide set-up, done in the constructor so that a static object can run it exactly once.
// There is no matching shutdown.
struct Engine {
  Engine() {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Log::SetStderrEnabled(false);
    Screen::width = 1266;
    Screen::height = 585;
    Input::Install();
    RenderSystem::Install();
  }
};

// Each benchmark starts here. The static engine is set up on the first call, while the lines after
// it run every time, to drop the scene of the benchmark before and restore the screen size. On the
// first call RenderSystem::Install therefore runs twice, so it has to bear being repeated.
void Fresh() {
  static Engine engine;
  MainLoop::Reset();
  Screen::width = 1266;
  Screen::height = 585;
  RenderSystem::Install();
}

// Per-frame counts of the steady state: allocations and new rasters.
struct SteadyCounters {
  // The three starting values are read when the object is made. Create it after the warm-up frames
  // and right before the timed loop, or the first layouts and rasters count as steady work.
  long allocations = g_allocations.load();
  std::uint64_t glyphs = GlyphAtlas::RasterisedCount();
  std::uint64_t pictures = Renderer::TotalRasterisations();
  // Call this after the timed loop: it divides by the finished iterations, and treats one
  // iteration as one frame. With 3 allocations in 600 iterations it reports 0.005, so even a rare
  // allocation shows as more than zero.
  void Report(benchmark::State& state) const {
    const double frames = static_cast<double>(state.iterations());
    // Allocations are read before the first counter is stored, because adding entries to the
    // counter map may allocate and would otherwise be charged to the frames.
    state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - allocations) / frames;
    state.counters["glyphs/frame"] = static_cast<double>(GlyphAtlas::RasterisedCount() - glyphs) / frames;
    state.counters["rasters/frame"] = static_cast<double>(Renderer::TotalRasterisations() - pictures) / frames;
  }
};

void BM_SceneBuild(benchmark::State& state) {
  Fresh();
  for (auto _ : state) {
    // Removing the previous scene is left out of the time, so the result is the cost of BuildScene
    // alone. No frame is run here, so the layout and drawing that follow a build are not part of
    // it.
    state.PauseTiming();
    MainLoop::Reset();
    state.ResumeTiming();
    BuildScene();
  }
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMillisecond);

void BM_UpdateAndLayout(benchmark::State& state) {
  Fresh();
  BuildScene();
  // With drawing off, a frame still moves the 100 pictures and lays out the scene, which is what
  // is timed here.
  MainLoop::SetDrawingEnabled(false);
  for (int i = 0; i < 5; ++i) MainLoop::RunFrame(1.f / 60);
  SteadyCounters counters;
  for (auto _ : state) MainLoop::RunFrame(1.f / 60);
  counters.Report(state);
  // The switch outlives this function and Fresh does not touch it, so it is turned back on for the
  // benchmarks that draw.
  MainLoop::SetDrawingEnabled(true);
}
BENCHMARK(BM_UpdateAndLayout)->Unit(benchmark::kMillisecond);

void BM_RenderSoftware(benchmark::State& state) {
  Fresh();
  BuildScene();
  for (int i = 0; i < 3; ++i) MainLoop::RunFrame(1.f / 60);  // first draw rasterises
  SteadyCounters counters;
  // The whole screen each time: software frames otherwise redraw only what changed.
  for (auto _ : state) {
    // Asked for again before each draw, since the request covers just the next frame. DrawFrame is
    // called without RunFrame, so the Mover does not run and the time holds no update work.
    RenderSystem::renderer()->RedrawAllNextFrame();
    RenderSystem::DrawFrame();
  }
  counters.Report(state);
  // Taken once after the loop, so it describes the last frame and is not a sum or a mean.
  state.counters["draws"] = RenderSystem::renderer()->frameStats().draws;
}
// Each of the five repetitions enters the function anew and so builds its own scene. The report
// shows just the aggregates, such as mean and median.
BENCHMARK(BM_RenderSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A drawn frame in which only the moving pictures changed: the area they cover is drawn.
void BM_RenderMovingPictures(benchmark::State& state) {
  Fresh();
  BuildScene();
  for (int i = 0; i < 3; ++i) MainLoop::RunFrame(1.f / 60);
  SteadyCounters counters;
  double redrawn = 0;
  for (auto _ : state) {
    MainLoop::RunFrame(1.f / 60);
    redrawn += RenderSystem::renderer()->frameStats().redrawnPixels;
  }
  counters.Report(state);
  // The mean share of the screen redrawn per frame. The screen has 1266 * 585 = 740,610 pixels, so
  // a mean of 74,061 redrawn pixels gives 10. The size is written out here and must change
  // together with the one in Fresh.
  state.counters["redrawn%"] = 100 * redrawn / static_cast<double>(state.iterations()) / (1266.0 * 585.0);
}
BENCHMARK(BM_RenderMovingPictures)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
  Fresh();
  Mover* mover = BuildScene();
  mover->SetEnabled(false);  // nothing changes from now on
  for (int i = 0; i < 5; ++i) MainLoop::RunFrame(1.f / 60);
  SteadyCounters counters;
  bool idle = true;
  for (auto _ : state) {
    MainLoop::RunFrame(1.f / 60);
    // One frame that is not idle turns this false for the rest of the run, so the counter is 1
    // just when the whole run was idle.
    idle = idle && MainLoop::LastFrameIdle();
  }
  counters.Report(state);
  state.counters["idle"] = idle ? 1 : 0;
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// The worst frame of a dialog's first pop-in (scale 0.2 -> 1.2 -> 1.0 over 30 frames):
// its art and texts are new, so every size shown would be rasterised afresh unless the
// animation draws them from rasters made at their resting size.
void BM_FirstPopIn(benchmark::State& state) {
  Fresh();
  GameObject* canvasObj = GameObject::CreateUI("Canvas");
  canvasObj->AddComponent<Canvas>();
  canvasObj->AddComponent<CanvasScaler>();
  // A frame with the bare canvas comes first, so that its own set-up does not end up in the worst
  // frame.
  MainLoop::RunFrame(1.f / 60);
  double worst = 0;
  for (auto _ : state) {
    GameObject* dialog = GameObject::CreateUI("dialog", canvasObj);
    dialog->rectTransform()->SetSizeDelta({1400, 900});
    Image* panel = dialog->AddComponent<Image>();
    panel->SetSprite(Resources::LoadSprite("Images/Engine/panel"));
    panel->SetType(Image::Type::Sliced);
    GameObject* star = GameObject::CreateUI("star", dialog);
    star->rectTransform()->SetSizeDelta({300, 300});
    star->rectTransform()->SetAnchoredPosition({0, 200});
    star->AddComponent<Image>()->SetSprite(Resources::LoadSprite("Images/Engine/star"));
    const char* const lines[] = {"恭喜过关！", "获得宝石十二颗", "继续挑战下一关吧"};
    for (int i = 0; i < 3; ++i) {
      GameObject* o = GameObject::CreateUI("dialogText", dialog);
      o->rectTransform()->SetSizeDelta({1200, 120});
      o->rectTransform()->SetAnchoredPosition({0, -40.f - i * 130});
      Text* t = o->AddComponent<Text>();
      t->SetText(lines[i]);
      t->SetFontSize(72);
      t->SetAlignment(TextAnchor::MiddleCenter);
    }
    for (int k = 0; k < 30; ++k) {
      // Frames 0 to 19 grow from 0.2 to 1.2, and frames 20 to 29 shrink from 1.18 to 1.0.
      // Multiplying by a float before dividing keeps the fraction that integer division would
      // lose.
      const float scale = k < 20 ? 0.2f + 1.0f * k / 19 : 1.2f - 0.2f * (k - 19) / 10;
      dialog->rectTransform()->SetLocalScale({scale, scale, 1});
      // The clock covers the frame alone, without the building of the dialog, which the
      // benchmark's own time does include.
      const auto start = std::chrono::steady_clock::now();
      MainLoop::RunFrame(1.f / 60);
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["worst frame ms"] = worst;
}
// Held to one iteration because a first showing happens once: a second dialog would bring the same
// art and texts, which are then no longer new.
BENCHMARK(BM_FirstPopIn)->Unit(benchmark::kMillisecond)->Iterations(1);

// Resident memory over 300 scene loads, each with new texts (3000 different ideographs
// in all, at varied sizes) and art at new sizes: the glyph and raster budgets keep it
// flat once they are full.
long ResidentKiB() {
  // The second field of statm is the resident size in pages, and the first is read just to get
  // past it. The result assumes pages of 4 KiB: 25,600 pages give 102,400 KiB. Where the file
  // cannot be opened or parsed, the result is 0.
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}

void BM_SceneLoadsMemory(benchmark::State& state) {
  Fresh();
  const Sprite art[] = {Resources::LoadSprite("Images/Engine/tile"), Resources::LoadSprite("Images/Engine/ball"),
                        Resources::LoadSprite("Images/Engine/star")};
  long afterHundred = 0, afterTwoHundred = 0, afterThreeHundred = 0;
  for (auto _ : state) {
    for (int load = 0; load < 300; ++load) {
      MainLoop::Reset();
      GameObject* canvasObj = GameObject::CreateUI("Canvas");
      canvasObj->AddComponent<Canvas>();
      canvasObj->AddComponent<CanvasScaler>();
      for (int i = 0; i < 30; ++i) {
        GameObject* o = GameObject::CreateUI("label", canvasObj);
        o->rectTransform()->SetSizeDelta({800, 120});
        o->rectTransform()->SetAnchoredPosition({-600.f + (i % 3) * 600, -500.f + (i / 3) * 100});
        std::u32string line;
        // Each load takes the next 300 code points: load 0 covers U+4E00 to U+4F2B, and load 10
        // starts over at U+4E00. The font size repeats every five loads, so an ideograph comes
        // back at the size it had before.
        for (int k = 0; k < 10; ++k) line += static_cast<char32_t>(0x4E00 + (load * 300 + i * 10 + k) % 3000);
        Text* t = o->AddComponent<Text>();
        t->SetText(utf8::Encode(line));
        t->SetFontSize(30 + (load % 5) * 10);
        GameObject* pic = GameObject::CreateUI("picture", canvasObj);
        // Sides run from 40 to 69 in load 0 and from 189 to 218 in load 149, then load 150 starts
        // over at 40.
        pic->rectTransform()->SetSizeDelta({40.f + load % 150 + i, 40.f + load % 150 + i});
        pic->AddComponent<Image>()->SetSprite(art[i % 3]);
      }
      MainLoop::RunFrame(1.f / 60);
      // Loads count from 0, so 99 is the hundredth. The sample follows the frame, when the new
      // texts and pictures have been through it.
      if (load == 99) afterHundred = ResidentKiB();
      if (load == 199) afterTwoHundred = ResidentKiB();
    }
    afterThreeHundred = ResidentKiB();
  }
  state.counters["RSS@100 MiB"] = afterHundred / 1024.0;
  state.counters["RSS@200 MiB"] = afterTwoHundred / 1024.0;
  state.counters["RSS@300 MiB"] = afterThreeHundred / 1024.0;
}
BENCHMARK(BM_SceneLoadsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Where an idle frame's time goes: the layout pass, the canvas walk, a ray-cast.
void BM_IdleBreakdown(benchmark::State& state) {
  Fresh();
  Mover* mover = BuildScene();
  mover->SetEnabled(false);
  for (int i = 0; i < 5; ++i) MainLoop::RunFrame(1.f / 60);
  // The order must match the tests on range(0) in the loop below, as the label is looked up by the
  // same number.
  static const char* const kParts[] = {"layout pass", "canvas walk", "raycast"};
  state.SetLabel(kParts[state.range(0)]);
  // Declared outside the loop so that its storage can be reused from one pass to the next, as a
  // steady frame would.
  std::vector<CanvasItem> items;
  for (auto _ : state) {
    if (state.range(0) == 0) LayoutSystem::Update();
    if (state.range(0) == 1) CollectCanvasItems(items);
    // The result is not used, so DoNotOptimize keeps the compiler from dropping the work that
    // leads to it.
    if (state.range(0) == 2) benchmark::DoNotOptimize(Raycast({10, 10}));
  }
}
BENCHMARK(BM_IdleBreakdown)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
