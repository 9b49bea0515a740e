/*
 * Drives buttons, toggles, scroll views, sliders and input fields through simulated pointer, text
 * and key events and checks what a user or a listener would notice. Helpers build a widget from
 * plain items and components, and the tests then find its centre on screen and tap, drag or type
 * there. Listeners write into counters and vectors, which lets a test check how often and in what
 * order a widget reported changes, not just its final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

class WidgetTest : public UiTest {
 protected:
  // The listener keeps the raw pointer, so the counter must outlive every tap on the button; the
  // tests pass a local that lives to the end of the test body.
  Button* MakeButton(Vec2 position, int* clicks) {
    GameObject* o = Item("Button", nullptr, {160, 60}, position);
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  struct Scroll {
    ScrollRect* scroll;
    RectTransform* content;
  };
  // A 300 × 300 view over 300 × 1000 of content, top-aligned.
  Scroll MakeScroll() {
    GameObject* view = Item("Scroll", nullptr, {300, 300});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    GameObject* content = Item("Content", view, {300, 1000});
    // Both anchors sit on the view's top edge and the pivot on the content's own top, so an
    // anchored y of 0 lines the two tops up and a positive y moves the content up, showing what
    // lies lower.
    content->rectTransform()->SetAnchors({0, 1}, {1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    // With the anchors spread over the view's width, the x size is an addition to that width: 0
    // gives the full 300. The size from Item was meant for unspread anchors, so it is set again.
    content->rectTransform()->SetSizeDelta({0, 1000});
    content->rectTransform()->SetAnchoredPosition({0, 0});
    auto* s = view->AddComponent<ScrollRect>();
    s->content = content->rectTransform();
    s->horizontal = false;
    // Lets the scroll view run once with its content assigned before a test reads or moves it.
    Frame();
    return {s, content->rectTransform()};
  }
};

TEST_F(WidgetTest, ButtonClicksOnlyOnPressAndReleaseInside) {
  int clicks = 0;
  Button* b = MakeButton({0, 0}, &clicks);
  const Vec2 centre = Centre(b->gameObject());
  Tap(centre);
  EXPECT_EQ(clicks, 1);

  Mouse(SDL_MOUSEBUTTONDOWN, centre);
  // The button is 160 wide, so 300 to the right of its centre is well past the edge at 80.
  Mouse(SDL_MOUSEBUTTONUP, centre + Vec2{300, 0});  // released elsewhere
  EXPECT_EQ(clicks, 1);

  b->SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  // The button's own switch goes back on first, so the next tap can be stopped by nothing but the
  // CanvasGroup.
  b->SetInteractable(true);
  b->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonPressedLookTintsAndSwapsTextStyle) {
  int clicks = 0;
  Button* b = MakeButton({0, 0}, &clicks);
  Text* label = Item("Label", b->gameObject(), {160, 60})->AddComponent<Text>();
  // The label covers the whole button; with its raycast off, the press goes to the button's image
  // instead of the text.
  label->SetRaycastTarget(false);
  b->styledText = label;
  b->swapTextStyle = true;
  b->normalTextStyle.outlineColor = Color::FromBytes(0, 0, 255);
  b->pressedTextStyle.outlineColor = Color::FromBytes(255, 0, 0);
  b->pressedTextStyle.outlineWidth = 2;
  Mouse(SDL_MOUSEBUTTONDOWN, Centre(b->gameObject()));
  // The test never assigns targetGraphic, so this also checks that the button found a graphic to
  // tint by itself.
  EXPECT_EQ(b->targetGraphic->tint(), b->colors.pressedColor);
  EXPECT_EQ(label->outlineColor(), Color::FromBytes(255, 0, 0));
  Mouse(SDL_MOUSEBUTTONUP, Centre(b->gameObject()));
  EXPECT_EQ(b->targetGraphic->tint(), b->colors.normalColor);
  // The normal style was set on the button, not on the label, so blue here shows that the release
  // applies it actively.
  EXPECT_EQ(label->outlineColor(), Color::FromBytes(0, 0, 255));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ToggleWithoutNotifyChangesStateButCallsNoListener) {
  GameObject* o = Item("Toggle", nullptr, {60, 60});
  o->AddComponent<Image>();
  auto* check = Item("Check", o, {40, 40})->AddComponent<Image>();
  auto* t = o->AddComponent<Toggle>();
  t->graphic = check;
  std::vector<bool> calls;
  t->onValueChanged.AddListener([&](bool on) { calls.push_back(on); });
  Frame();
  // A new toggle is off, and its check mark is hidden through the canvas alpha while the object
  // stays active.
  EXPECT_EQ(check->canvasAlpha(), 0.f);

  t->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(check->canvasAlpha(), 1.f);
  EXPECT_TRUE(calls.empty());

  Tap(Centre(o));  // a user's change notifies
  EXPECT_FALSE(t->isOn());
  // The single entry is the tap's; the silent change to true before it left no trace.
  EXPECT_EQ(calls, std::vector<bool>{false});
  t->SetIsOn(true);
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
  auto* group = Item("Group", nullptr, {10, 10})->AddComponent<ToggleGroup>();
  Toggle* t[3];
  for (int k = 0; k < 3; ++k) {
    // The toggles stand at x 0, 100 and 200 and are 60 wide, so they don't overlap and a tap
    // reaches just one of them.
    GameObject* o = Item("Toggle", nullptr, {60, 60}, {k * 100.f, 0});
    o->AddComponent<Image>();
    t[k] = o->AddComponent<Toggle>();
    t[k]->SetGroup(group);
  }
  t[0]->SetIsOn(true);
  Tap(Centre(t[2]->gameObject()));
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_TRUE(t[2]->isOn());
  // Tapping a toggle that is on would normally turn it off; the group refuses because none would
  // be left on.
  Tap(Centre(t[2]->gameObject()));  // the last one on stays on
  EXPECT_TRUE(t[2]->isOn());
  group->allowSwitchOff = true;
  Tap(Centre(t[2]->gameObject()));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, ScrollRectNormalisedPositionMapsContentToViewport) {
  Scroll s = MakeScroll();
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1, 1e-4f);  // top of the content shown
  s.scroll->SetVerticalNormalizedPosition(0);
  // The scroll range is the content height less the view height, 1000 - 300 = 700. Position 1 is
  // the top and 0 the bottom, so y is (1 - position) × 700: 700 at 0, and 525 at 0.25.
  EXPECT_NEAR(s.content->anchoredPosition().y, 700, 0.01f);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0, 1e-4f);
  s.scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(s.content->anchoredPosition().y, 525, 0.01f);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
  // Content shorter than the view has nowhere to scroll.
  s.content->SetSizeDelta({0, 100});
  // With 100 of content in a 300 view the range would be negative; asking for the bottom must
  // leave the content at the top.
  s.content->SetAnchoredPosition({0, 0});
  s.scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(s.content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(WidgetTest, ScrollRectDragGlidesWithInertiaAndSpringsBackFromTheEdge) {
  Scroll s = MakeScroll();
  const Vec2 centre = Centre(s.scroll->gameObject());
  // Six steps of 20 pixels, one per frame, leave the content with speed at the release.
  Drag(centre, centre + Vec2{0, 120}, 6);  // a quick upward flick
  const float afterDrag = s.content->anchoredPosition().y;
  // The bound is below the full 120, so the content may lag the pointer a little.
  EXPECT_GT(afterDrag, 100);
  Frames(10);
  EXPECT_GT(s.content->anchoredPosition().y, afterDrag + 1) << "inertia carries it on";
  // Ten seconds of frames, enough for the glide to die out completely.
  Frames(600);
  EXPECT_NEAR(s.scroll->velocity().y, 0, 1e-3f);

  // Pulled down past the top: elastic, then back to the edge.
  s.scroll->SetVerticalNormalizedPosition(1);
  Frame();
  // The content already sits at its top edge, so the whole pull goes past the limit. It must give
  // way, but by less than the 150 the pointer moved.
  Drag(centre, centre + Vec2{0, -150}, 6);
  EXPECT_LT(s.content->anchoredPosition().y, -1);
  EXPECT_GT(s.content->anchoredPosition().y, -150) << "rubber band resists";
  Frames(120);
  EXPECT_NEAR(s.content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(WidgetTest, ScrollViewportClipsTapsOutsideIt) {
  Scroll s = MakeScroll();
  int clicks = 0;
  // The row is anchored to the middle of the content, 500 below its top, and sits another 100
  // lower.
  GameObject* inside = Item("Row", s.content->gameObject(), {200, 60}, {0, -100});  // 600 below the top
  inside->AddComponent<Image>();
  inside->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Frame();
  Tap(Centre(inside));  // below the viewport: clipped, not hit
  EXPECT_EQ(clicks, 0);
  // Halfway moves the content up by 350, so the row's centre is 600 - 350 = 250 below the view's
  // top and inside its 300.
  s.scroll->SetVerticalNormalizedPosition(0.5f);
  Frame();
  Tap(Centre(inside));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SliderClampsSnapsAndFollowsThePointer) {
  GameObject* o = Item("Slider", nullptr, {400, 40});
  o->AddComponent<Image>();
  GameObject* area = Item("FillArea", o, {0, 0});
  // The fill area spans the slider, and the fill's right anchor then shows the value as a share of
  // the full width.
  area->rectTransform()->Stretch();
  GameObject* fill = Item("Fill", area, {0, 0});
  fill->AddComponent<Image>();
  auto* slider = o->AddComponent<Slider>();
  slider->fillRect = fill->rectTransform();
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // 3.6 rounds to 4, and the listener gets the snapped value, not the raw one.
  slider->SetValue(3.6f);
  EXPECT_EQ(slider->value(), 4);
  slider->SetValueWithoutNotify(42);
  // 42 is clamped to the maximum of 10; being set without notify, it is missing from the recorded
  // values.
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(seen, std::vector<float>{4});
  EXPECT_EQ(fill->rectTransform()->anchorMax().x, 1);

  const Rect r = o->rectTransform()->worldRect();
  // The drag runs leftwards from near the right end. 130 of 400 pixels is 3.25 on the 0 to 10
  // scale, which snaps to 3 and puts the fill at 0.3.
  Drag({r.x + 390, r.center().y}, {r.x + 130, r.center().y});
  EXPECT_EQ(slider->value(), 3);  // 130 / 400 of 10, snapped to a whole number
  EXPECT_NEAR(fill->rectTransform()->anchorMax().x, 0.3f, 1e-5f);
}

class InputFieldTest : public UiTest {
 protected:
  InputField* MakeField() {
    GameObject* o = Item("phoneNumInputObject", nullptr, {400, 60});
    o->AddComponent<Image>();
    Text* text = Item("Text", o, {380, 50})->AddComponent<Text>();
    // The text and the placeholder lie over the field's image, so neither may catch the tap that
    // focuses it.
    text->SetRaycastTarget(false);
    Text* hint = Item("Placeholder", o, {380, 50})->AddComponent<Text>();
    hint->SetText("请输入手机号");
    hint->SetRaycastTarget(false);
    auto* f = o->AddComponent<InputField>();
    f->textComponent = text;
    f->placeholder = hint;
    f->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
    f->onEndEdit.AddListener([this](const std::string& v) { ended.push_back(v); });
    Frame();
    return f;
  }
  // Values from onValueChanged and onEndEdit, in the order they were reported.
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, ReceivesChineseTextThroughTheTextInputPath) {
  InputField* f = MakeField();
  TypeText("你好");  // not focused: ignored
  EXPECT_EQ(f->text(), "");
  Tap(Centre(f->gameObject()));
  EXPECT_TRUE(f->isFocused());
  // Focus alone keeps the hint visible; it goes once there is text.
  EXPECT_EQ(f->placeholder->gameObject()->activeSelf(), true);

  TypeText("你好");
  TypeText("，世界");
  EXPECT_EQ(f->text(), "你好，世界");
  EXPECT_EQ(f->textComponent->text(), "你好，世界");
  EXPECT_FALSE(f->placeholder->gameObject()->activeSelf());
  // One report for each piece of text, holding the full value so far. The text sent before focus
  // produced none.
  EXPECT_EQ(changes, (std::vector<std::string>{"你好", "你好，世界"}));

  Key(SDLK_BACKSPACE);  // removes one character, not one byte
  // Each of these characters takes three bytes in UTF-8, so deleting one byte would leave broken
  // text.
  EXPECT_EQ(f->text(), "你好，世");
  Key(SDLK_RETURN);
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"你好，世"});
}

TEST_F(InputFieldTest, ImeCompositionShowsWithoutChangingTheValue) {
  InputField* f = MakeField();
  Tap(Centre(f->gameObject()));
  SDL_Event e{};
  // An editing event carries text the input method is still composing; the field displays it but
  // keeps it out of its value until a text input event commits the result.
  e.type = SDL_TEXTEDITING;
  SDL_strlcpy(e.edit.text, "ni", sizeof(e.edit.text));
  MainLoop::InjectEvent(e);
  Frame();
  EXPECT_EQ(f->text(), "");
  EXPECT_EQ(f->textComponent->text(), "ni");
  TypeText("你");
  EXPECT_EQ(f->text(), "你");
  // The committed character replaces the composed letters instead of following them.
  EXPECT_EQ(f->textComponent->text(), "你");
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatIsTyped) {
  InputField* f = MakeField();
  f->characterLimit = 4;
  Tap(Centre(f->gameObject()));
  TypeText("汉字汉字汉字");
  EXPECT_EQ(f->text(), "汉字汉字");  // four characters, twelve bytes

  f->SetText("");
  f->characterLimit = 11;
  f->contentType = InputField::ContentType::IntegerNumber;
  TypeText("-13a8-00");
  // The letter and the second minus are dropped and the rest is kept, so one bad character does
  // not reject the whole input.
  EXPECT_EQ(f->text(), "-13800");  // a minus sign only in front
  f->contentType = InputField::ContentType::PhoneNumber;
  f->SetText("");
  TypeText("+86 138-0013-8000 99");
  // Spaces and dashes are filtered out before the limit of 11 counts: the plus sign and ten digits
  // fit, and the remaining digits are cut.
  EXPECT_EQ(f->text(), "+8613800138");
}

TEST_F(InputFieldTest, ReplaceTextActsLikeSelectAllAndType) {
  InputField* f = MakeField();
  f->SetText("old");
  // Forgets anything SetText reported, leaving just what ReplaceText causes.
  changes.clear();
  // The field is never tapped, so the replacement must work without focus, end the edit itself and
  // leave the field unfocused.
  static_cast<ITextInputTarget*>(f)->ReplaceText("新的");
  EXPECT_EQ(f->text(), "新的");
  EXPECT_EQ(changes, std::vector<std::string>{"新的"});
  EXPECT_EQ(ended, std::vector<std::string>{"新的"});
  EXPECT_FALSE(f->isFocused());
}

}  // namespace
}  // namespace engine::test
