/*
 * Builds a demonstration scene entirely in code: coloured balls, a star and a camera in the world,
 * and three cards of UI components on a canvas. Small helpers create a node, place it and add an
 * image or text; the larger builders combine them and wire the parts to their controls. Card
 * returns the panel that each card builder then fills, so panels exist before their contents.
 * Coordinates are pixels from the parent's top-left corner, chosen by hand to fit together, so
 * moving or resizing one part usually means checking its neighbours.
 */
#include "engine/ui/gallery_scene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// Colours of the gallery: warm cream cards on a sky background.
constexpr Color kSky = Color::FromBytes(214, 238, 255);
constexpr Color kInk = Color::FromBytes(62, 48, 40);
constexpr Color kSoftInk = Color::FromBytes(150, 136, 128);
constexpr Color kBlue = Color::FromBytes(30, 136, 229);
constexpr Color kOrangeDark = Color::FromBytes(191, 54, 12);
// The word rows and letter tiles cycle through these with a literal % 7, and the balls use entries
// 0, 3, 4 and 5 directly. Adding or removing a colour means changing those places too.
constexpr Color kTileColors[] = {Color::FromBytes(239, 83, 80),  Color::FromBytes(255, 167, 38),
                                 Color::FromBytes(255, 213, 79), Color::FromBytes(102, 187, 106),
                                 Color::FromBytes(66, 165, 245), Color::FromBytes(171, 71, 188),
                                 Color::FromBytes(236, 64, 122)};

// Shows the joystick's axes (to a tenth) beside it, rewritten only when they change.
class JoystickReadout : public Component {
 public:
  Ref<Joystick> stick;
  Ref<Text> text;
  void Update() override {
    // Does nothing until both references are set, and again if either becomes empty.
    if (!stick || !text) return;
    // Rounding to whole tenths gives integers that compare exactly: 0.64 becomes 6 and prints as
    // 0.6, and movement smaller than a tenth step causes no new text. It also turns -0.04 into 0,
    // so "-0.0" never shows.
    const int x = static_cast<int>(std::lround(stick->Horizontal() * 10));
    const int y = static_cast<int>(std::lround(stick->Vertical() * 10));
    // `shown_` forces the first write; without it a stick resting at 0, 0 would match the initial
    // values and the text would stay empty.
    if (shown_ && x == x_ && y == y_) return;
    shown_ = true;
    x_ = x;
    y_ = y;
    char line[48];
    std::snprintf(line, sizeof line, "x %.1f  y %.1f", x / 10.0, y / 10.0);
    text->SetText(std::string("摇杆 Joystick\n") + line);
  }

 private:
  bool shown_ = false;
  int x_ = 0, y_ = 0;
};

Sprite Art(const char* name) { return Resources::LoadSprite(std::string("Images/Engine/") + name); }

// `size` is a size delta, added to whatever the anchors span. It is the real size when the anchors
// coincide; on stretched anchors {0, 0} fills the span and {-60, 0} is 60 narrower. Layout groups
// may replace it.
GameObject* Node(const char* name, GameObject* parent, Vec2 size) {
  GameObject* o = GameObject::CreateUI(name, parent);
  o->rectTransform()->SetSizeDelta(size);
  return o;
}

// A node placed by its top-left corner, `topLeft` pixels from the parent's top-left.
GameObject* Placed(const char* name, GameObject* parent, Vec2 topLeft, Vec2 size) {
  GameObject* o = Node(name, parent, size);
  RectTransform* rt = o->rectTransform();
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  // Callers count y downwards while the rect's y runs upwards, so it is negated: topLeft {44, 110}
  // becomes position (44, -110).
  rt->SetAnchoredPosition({topLeft.x, -topLeft.y});
  return o;
}

Image* AddImage(GameObject* o, const char* art, Color color = Color::white(), bool sliced = false) {
  Image* img = o->AddComponent<Image>();
  img->SetSprite(Art(art));
  img->SetColor(color);
  if (sliced) img->SetType(Image::Type::Sliced);
  return img;
}

Text* AddText(GameObject* o, const std::string& value, int size, Color color,
              TextAnchor alignment = TextAnchor::MiddleLeft) {
  Text* t = o->AddComponent<Text>();
  t->SetText(value);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(alignment);
  // Texts often lie over something clickable. With ray casts off, a press on a caption reaches the
  // button or field beneath it.
  t->SetRaycastTarget(false);
  return t;
}

// A label filling its parent.
Text* Label(GameObject* parent, const char* name, const std::string& value, int size, Color color,
            TextAnchor alignment) {
  GameObject* o = Node(name, parent, {0, 0});
  o->rectTransform()->Stretch();
  return AddText(o, value, size, color, alignment);
}

// The heading keeps 44 pixels free on both sides, so a 760 wide card has 760 - 88 = 672 for
// content. It ends at 26 + 70 = 96, and the builders start their lists at 110 to stay clear of it.
GameObject* Card(GameObject* canvas, const char* name, const char* title, Vec2 topLeft, Vec2 size) {
  GameObject* card = Placed(name, canvas, topLeft, size);
  AddImage(card, "panel", Color::white(), true);
  GameObject* heading = Placed("titleText", card, {44, 26}, {size.x - 88, 70});
  Text* t = AddText(heading, title, 46, kOrangeDark);
  t->SetFontStyle(FontStyle::Bold);
  return card;
}

void BuildControls(GameObject* card) {
  // The rows are 128, 100, 92, 80, 112 and 150 high, 662 in all; five gaps of 30 bring that to 812
  // of the 820 available. Another row needs a taller list or smaller gaps.
  GameObject* list = Placed("controlsList", card, {44, 110}, {672, 820});
  auto* column = list->AddComponent<VerticalLayoutGroup>();
  column->spacing = 30;
  // The column sets the width, so rows are created with width 0, but each row keeps the height
  // given to Node.
  column->childControlWidth = true;
  column->childControlHeight = false;
  column->childForceExpandHeight = false;

  // Button with an outlined caption that changes colour while pressed.
  GameObject* buttonObj = Node("startButton", list, {0, 128});
  AddImage(buttonObj, "button", Color::white(), true);
  auto* button = buttonObj->AddComponent<Button>();
  Text* caption = Label(buttonObj, "buttonText", "开始学习 Start", 52, Color::white(), TextAnchor::MiddleCenter);
  caption->SetFontStyle(FontStyle::Bold);
  button->styledText = caption;
  button->swapTextStyle = true;
  button->normalTextStyle = {Color::white(), kOrangeDark, 3, FontStyle::Bold};
  button->pressedTextStyle = {Color::FromBytes(255, 243, 224), Color::FromBytes(120, 30, 0), 3, FontStyle::Bold};
  button->disabledTextStyle = {Color::white(), kSoftInk, 3, FontStyle::Bold};
  // The lines above only hand the styles to the button; this puts the normal one on the caption
  // straight away.
  caption->SetStyle(button->normalTextStyle);

  // A second, smaller pair: a blue-tinted button and a disabled one.
  GameObject* pair = Node("buttonRow", list, {0, 100});
  auto* row = pair->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 24;
  // The row sets both dimensions, which is why its two buttons are created with size {0, 0}.
  row->childControlWidth = row->childControlHeight = true;
  const char* captions[] = {"下一个 Next", "不可用 Off"};
  for (int k = 0; k < 2; ++k) {
    GameObject* b = Node(k == 0 ? "nextButton" : "disabledButton", pair, {0, 0});
    AddImage(b, "button_plain", k == 0 ? Color::FromBytes(66, 165, 245) : Color::FromBytes(200, 200, 200), true);
    auto* small = b->AddComponent<Button>();
    Text* t = Label(b, "buttonText", captions[k], 42, Color::white(), TextAnchor::MiddleCenter);
    small->styledText = t;
    small->swapTextStyle = true;
    small->normalTextStyle = {Color::white(), k == 0 ? Color::FromBytes(21, 101, 192) : kOrangeDark, 2.5f, FontStyle::Bold};
    // Pressing leaves the caption of these buttons unchanged, unlike the start button's.
    small->pressedTextStyle = small->normalTextStyle;
    small->disabledTextStyle = {Color::FromBytes(250, 250, 250), Color::FromBytes(158, 158, 158), 2.5f, FontStyle::Bold};
    if (k == 1) {
      // Switched off by a group around it, as panels switch off their buttons while busy.
      auto* group = b->AddComponent<CanvasGroup>();
      group->SetInteractable(false);
      group->SetAlpha(0.8f);
      small->colors.disabledColor = Color::white();  // the grey art itself reads as disabled
    }
  }

  // Toggle with its label.
  GameObject* toggleRow = Node("soundToggleRow", list, {0, 92});
  GameObject* toggleObj = Placed("soundToggle", toggleRow, {0, 0}, {92, 92});
  AddImage(toggleObj, "toggle_box");
  GameObject* check = Node("Checkmark", toggleObj, {0, 0});
  check->rectTransform()->Stretch();
  Image* checkImage = AddImage(check, "toggle_check");
  // The mark covers the whole box, so it must let presses through to the object that carries the
  // Toggle.
  checkImage->SetRaycastTarget(false);
  auto* toggle = toggleObj->AddComponent<Toggle>();
  toggle->graphic = checkImage;
  toggle->SetIsOnWithoutNotify(true);
  // Starts 30 pixels after the 92 wide box: 92 + 30 = 122.
  GameObject* toggleLabel = Placed("toggleText", toggleRow, {122, 0}, {520, 92});
  AddText(toggleLabel, "背景音乐 Music", 44, kInk);

  // Slider: track, fill and knob.
  GameObject* sliderObj = Node("volumeSlider", list, {0, 80});
  GameObject* track = Node("Background", sliderObj, {0, 32});
  // Both anchors sit at half height, so the track spans the full width and its 32 pixels are
  // centred in the 80 high row. The fill area uses the same anchors to lie exactly over it.
  track->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
  AddImage(track, "pill", Color::FromBytes(225, 232, 240), true);
  GameObject* fillArea = Node("Fill Area", sliderObj, {0, 32});
  fillArea->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
  GameObject* fill = Node("Fill", fillArea, {0, 0});
  fill->rectTransform()->Stretch();
  AddImage(fill, "pill", Color::FromBytes(66, 165, 245), true)->SetRaycastTarget(false);
  GameObject* handleArea = Node("Handle Slide Area", sliderObj, {-80, 0});
  handleArea->rectTransform()->SetAnchors({0, 0}, {1, 1});
  // The area is 80 narrower than the slider, 40 on each side, which is half the knob. The knob's
  // centre can then reach both ends of the area without the knob sticking out of the row.
  handleArea->rectTransform()->SetSizeDelta({-80, 0});
  GameObject* handle = Node("Handle", handleArea, {80, 80});
  handle->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  AddImage(handle, "knob");
  auto* slider = sliderObj->AddComponent<Slider>();
  slider->fillRect = fill->rectTransform();
  slider->handleRect = handle->rectTransform();
  slider->SetValueWithoutNotify(0.65f);
  sliderObj->AddComponent<Image>()->SetColor(Color::clear());  // hit area over the whole row

  // Input field with a placeholder.
  GameObject* fieldObj = Node("nameInput", list, {0, 112});
  AddImage(fieldObj, "input", Color::white(), true);
  // The typed text and the placeholder use the same inset rect, 30 pixels in from each side, so
  // the hint stands where the typing will appear.
  GameObject* textArea = Node("Text", fieldObj, {-60, 0});
  textArea->rectTransform()->SetAnchors({0, 0}, {1, 1});
  textArea->rectTransform()->SetSizeDelta({-60, 0});
  Text* fieldText = AddText(textArea, "", 44, kInk);
  fieldText->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  GameObject* hint = Node("Placeholder", fieldObj, {-60, 0});
  hint->rectTransform()->SetAnchors({0, 0}, {1, 1});
  hint->rectTransform()->SetSizeDelta({-60, 0});
  Text* hintText = AddText(hint, "请输入昵称 Nickname", 44, kSoftInk);
  auto* field = fieldObj->AddComponent<InputField>();
  field->textComponent = fieldText;
  field->placeholder = hintText;
  field->characterLimit = 12;

  // Countdown: a radial timer and a bar.
  GameObject* timers = Node("timerRow", list, {0, 150});
  GameObject* ring = Placed("timerBack", timers, {0, 0}, {150, 150});
  AddImage(ring, "circle", Color::FromBytes(255, 236, 179));
  GameObject* radial = Node("timerImage", ring, {0, 0});
  radial->rectTransform()->Stretch();
  Image* radialImage = AddImage(radial, "circle", Color::FromBytes(255, 138, 101));
  radialImage->SetType(Image::Type::Filled);
  radialImage->SetFillMethod(Image::FillMethod::Radial360);
  radialImage->SetFillAmount(0.7f);
  // The face covers the middle of the 150 pixel disc, leaving a rim of (150 - 112) / 2 = 19 pixels
  // where the radial fill shows as a ring.
  GameObject* face = Node("timerFace", ring, {112, 112});
  AddImage(face, "circle");
  Label(face, "timerText", "8", 60, kOrangeDark, TextAnchor::MiddleCenter)->SetFontStyle(FontStyle::Bold);
  GameObject* bar = Placed("progressBar", timers, {190, 52}, {480, 46});
  AddImage(bar, "pill", Color::FromBytes(225, 232, 240), true);
  GameObject* barFill = Node("progressFill", bar, {0, 0});
  barFill->rectTransform()->Stretch();
  Image* barImage = AddImage(barFill, "pill", Color::FromBytes(102, 187, 106), true);
  barImage->SetType(Image::Type::Filled);
  barImage->SetFillMethod(Image::FillMethod::Horizontal);
  // Matches the caption below, 9/20 = 0.45. Nothing links the two, so change them together.
  barImage->SetFillAmount(0.45f);
  GameObject* barLabel = Placed("progressText", timers, {190, 100}, {480, 50});
  AddText(barLabel, "进度 9/20", 38, kSoftInk, TextAnchor::MiddleCenter);
}

void BuildTexts(GameObject* card) {
  GameObject* list = Placed("textList", card, {44, 110}, {732, 520});
  auto* column = list->AddComponent<VerticalLayoutGroup>();
  column->spacing = 14;
  // The column controls height as well as width here, so the lines are created with size {0, 0}
  // and a wrapping sentence is not tied to a fixed row height.
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandHeight = false;
  auto line = [&](const char* name, const std::string& value, int size, Color color) {
    Text* t = AddText(Node(name, list, {0, 0}), value, size, color);
    t->SetAlignment(TextAnchor::UpperLeft);
    return t;
  };
  line("chineseText", "你好，世界！我们一起学单词。", 50, kInk);
  line("englishText", "Hello, world! Let's learn words.", 48, kInk);
  line("ipaText", "hello /həˈloʊ/   apple /ˈæpəl/", 50, kBlue);
  // Tries the rich text tags, including a size larger than the base 46 and an eight-digit colour
  // whose last pair is alpha: AA is 170 of 255, about two thirds opaque.
  line("richText", "<b>粗体 Bold</b>  <color=#E53935>红色 red</color>  <size=64>大 big</size>  "
                   "<color=#43A047AA>浅绿</color>",
       46, kInk);
  line("wrapText", "长句子会自动换行：The quick brown fox jumps over the lazy dog.", 40, kSoftInk);
}

// Fills the third card from top to bottom with a scrolling word list, a grid of letter tiles and a
// joystick with its readout.
void BuildWordList(GameObject* card) {
  GameObject* view = Placed("wordScrollView", card, {44, 110}, {672, 470});
  AddImage(view, "row", Color::FromBytes(255, 248, 225), true);
  view->AddComponent<RectMask2D>();
  GameObject* content = Node("Content", view, {0, 0});
  RectTransform* crt = content->rectTransform();
  // The content spans the view's width and hangs from its top edge. With the pivot also at the
  // top, added height extends downwards and the first row stays in place.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->padding = {16, 16, 16, 16};
  column->spacing = 12;
  column->childControlWidth = true;
  column->childControlHeight = false;
  column->childForceExpandHeight = false;
  // Gives the content its height from its rows: 8 * 96 + 7 * 12 + 2 * 16 = 884 pixels. The view
  // shows 470, which leaves 414 to scroll.
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  const char* words[][3] = {{"apple", "苹果", "/ˈæpəl/"}, {"book", "书", "/bʊk/"},     {"cat", "猫", "/kæt/"},
                            {"dog", "狗", "/dɔːɡ/"},     {"egg", "鸡蛋", "/eɡ/"},    {"fish", "鱼", "/fɪʃ/"},
                            {"girl", "女孩", "/ɡɜːl/"},  {"house", "房子", "/haʊs/"}};
  int k = 0;
  for (const auto& w : words) {
    // All rows share one name, so a script has to add an index, as in WordScanItemPanel#2, to mean
    // a particular one.
    GameObject* row = Node("WordScanItemPanel", content, {0, 96});
    // The eighth row, "house", has k = 7 and wraps round to the first colour.
    AddImage(row, "row", kTileColors[k++ % 7], true)->SetTint({1, 1, 1, 0.35f});
    // A row is 672 - 2 * 16 = 640 wide. The three columns run from 28 to 228, 230 to 400 and 400
    // to 630, so none overlaps the next or leaves the row.
    GameObject* english = Placed("wordText", row, {28, 0}, {200, 96});
    AddText(english, w[0], 44, kInk)->SetFontStyle(FontStyle::Bold);
    GameObject* chinese = Placed("meaningText", row, {230, 0}, {170, 96});
    AddText(chinese, w[1], 44, kInk);
    GameObject* ipa = Placed("phoneticText", row, {400, 0}, {230, 96});
    AddText(ipa, w[2], 42, kBlue);
  }
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = crt;
  scroll->horizontal = false;

  GameObject* grid = Placed("letterGrid", card, {44, 612}, {672, 320});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  // Seven cells and six gaps fill the grid's width exactly: 7 * 84 + 6 * 14 = 672. A wider cell or
  // gap needs fewer columns.
  g->cellSize = {84, 84};
  g->spacing = {14, 16};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 7;
  g->childAlignment = TextAnchor::UpperCenter;
  // Fourteen letters make two full rows, 2 * 84 + 16 = 184 high, ending at 612 + 184 = 796. The
  // joystick starts at 800, so a third row would run into it.
  const char* letters = "WORDTRAILGAMES";
  for (int i = 0; letters[i]; ++i) {
    GameObject* tile = Node("LetterTile", grid, {84, 84});
    AddImage(tile, "tile", kTileColors[i % 7]);
    Label(tile, "letterText", std::string(1, letters[i]), 50, Color::white(), TextAnchor::MiddleCenter)
        ->SetFontStyle(FontStyle::Bold);
  }

  // Joystick: drag the knob (or press the arrow keys / WASD) and read its axes.
  GameObject* stickObj = Placed("joystickObject", card, {60, 800}, {140, 140});
  AddImage(stickObj, "circle", Color::FromBytes(187, 222, 251));
  GameObject* knob = Node("handle", stickObj, {64, 64});
  // The knob ignores presses so that they land on the base, the object that carries the Joystick.
  AddImage(knob, "knob")->SetRaycastTarget(false);
  auto* stick = stickObj->AddComponent<Joystick>();
  stick->handle = knob->rectTransform();
  stick->handleRange = 0.6f;
  GameObject* readout = Placed("joystickText", card, {236, 800}, {480, 140});
  auto* shown = readout->AddComponent<JoystickReadout>();
  shown->stick = stick;
  // Left empty here; the readout's first Update with both references set writes the axes.
  shown->text = AddText(readout, "", 40, kInk);
}

void BuildWorld() {
  GameObject* cameraObj = GameObject::Create("Main Camera");
  // Stands 10 units in front of the sprites, which are placed at z = 0.
  cameraObj->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObj->AddComponent<Camera>();
  camera->backgroundColor = kSky;

  struct Ball {
    float x, y, size;
    Color color;
    const char* word;
  };
  const Ball balls[] = {{-2.9f, -3.3f, 1.4f, kTileColors[0], "cat"},
                        {-1.4f, -3.6f, 1.2f, kTileColors[3], "dog"},
                        {0.1f, -3.3f, 1.4f, kTileColors[4], "sun"},
                        {1.6f, -3.6f, 1.2f, kTileColors[5], "egg"}};
  // Each ball and its word canvas share one sorting order, rising from 0 to 3, so a later ball and
  // its word rank above an earlier pair. The star uses 10 to stay above them all.
  int order = 0;
  for (const Ball& b : balls) {
    GameObject* ball = GameObject::Create("WordBallPrefab");
    ball->transform()->SetPosition({b.x, b.y, 0});
    auto* sr = ball->AddComponent<SpriteRenderer>();
    sr->SetSprite(Art("ball"));
    sr->SetColor(b.color);
    sr->SetSize({b.size, b.size});
    sr->SetSortingOrder(order);
    // The word rides on the ball on a world-space canvas (its rect doubles as a collider size).
    GameObject* label = GameObject::CreateUI("wordCanvas", ball);
    auto* canvas = label->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->sortingOrder = order;
    label->rectTransform()->SetSizeDelta({140, 70});
    // Scales canvas pixels to world units so that the label is as wide as its ball: for size 1.4
    // the factor is 1.4 / 140 = 0.01, which makes the 140 by 70 rect 1.4 by 0.7 units.
    label->rectTransform()->SetLocalScale({b.size / 140.f, b.size / 140.f, 1});
    label->rectTransform()->SetLocalPosition({0, 0, 0});
    Label(label, "wordText", b.word, 50, Color::white(), TextAnchor::MiddleCenter)->SetOutlineWidth(3);
    ++order;
  }
  GameObject* star = GameObject::Create("StarSprite");
  star->transform()->SetPosition({3.0f, -3.3f, 0});
  star->transform()->SetLocalRotation(Quaternion::EulerZ(12));
  auto* sr = star->AddComponent<SpriteRenderer>();
  sr->SetSprite(Art("star"));
  sr->SetSize({1.1f, 1.1f});
  sr->SetSortingOrder(10);
}

}  // namespace

void BuildGalleryScene() {
  BuildWorld();
  GameObject* canvasObj = GameObject::CreateUI("Canvas");
  canvasObj->AddComponent<Canvas>();
  canvasObj->AddComponent<CanvasScaler>();  // 2532 × 1170 reference, match height

  GameObject* title = Placed("galleryTitle", canvasObj, {60, 28}, {2412, 100});
  Text* titleText = AddText(title, "WordTrail <color=#FB8C00>组件展示</color> · Engine Gallery", 60, kInk,
                            TextAnchor::MiddleCenter);
  titleText->SetFontStyle(FontStyle::Bold);

  // The cards are spaced for the 2532 by 1170 reference. They cover x from 56 to 816, 872 to 1692
  // and 1748 to 2508, with gaps of 56 between them, and the tallest end at 150 + 980 = 1130.
  BuildControls(Card(canvasObj, "controlsPanel", "控件 Controls", {56, 150}, {760, 980}));
  BuildTexts(Card(canvasObj, "textPanel", "文字 Text", {872, 150}, {820, 650}));
  BuildWordList(Card(canvasObj, "listPanel", "单词表 Words", {1748, 150}, {760, 980}));
}

// Only stores the builder under the scene's name; no object is created until the builder is
// called. Register before loading the scene by that name.
void RegisterGalleryScene() { SceneRegistry::Register(kGallerySceneName, BuildGalleryScene); }

}  // namespace engine
