/*
 * Each widget derives from Label, which supplies both the text the driver reads and the area a tap
 * can hit; ClickButton and Field add what happens on a click. RegisterTestScenes stores two
 * builder functions, and loading a scene by name runs its builder. The next button leads from
 * LoginScene to HomeScene, where Greeter fills an empty label after a delay. Tests look objects up
 * by the names and texts given here, so a change to either must be made in the tests as well.
 */
#pragma once
// A two-scene app for driver and script tests, built from minimal widgets so the
// tests depend only on the engine's interfaces.
#include <functional>
#include <string>

#include "engine/core/canvas.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/core/text_source.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_events.h"
#include "engine/input/raycast.h"
#include "engine/input/text_input.h"

namespace engine::test {

class Label : public Component, public ITextSource, public IRaycastTarget {
 public:
  std::string text;
  std::string VisibleText() const override { return text; }
  bool raycastTarget() const override { return true; }
  // The whole rectangle counts as a hit, even with an empty text, which is what lets a bare Label
  // serve as the overlay.
  bool HitTest(Vec2 p) const override { return RectContainsWorldPoint(rectTransform(), p); }
};

class ClickButton : public Label, public IPointerClickHandler {
 public:
  std::function<void()> onClick;
  void OnPointerClick(PointerEventData&) override {
    if (onClick) onClick();
  }
};

// A click takes the focus. After that, text arrives either piece by piece through OnTextInput,
// which appends, or as a whole through ReplaceText, which drops the old content.
class Field : public Label, public IPointerClickHandler, public ITextInputReceiver, public ITextInputTarget {
 public:
  void OnPointerClick(PointerEventData&) override { EventSystem::SetFocus(this); }
  void OnTextInput(std::string_view utf8) override { text += utf8; }
  void ReplaceText(const std::string& utf8) override { text = utf8; }
};

// Shows "欢迎" one game second after the scene starts.
class Greeter : public Component {
 public:
  // Must be set before Start's coroutine resumes, because Greet writes through it without a check.
  Label* label = nullptr;
  void Start() override { StartCoroutine(Greet()); }
  Routine Greet() {
    co_await WaitForSeconds(1);
    label->text = "欢迎";
  }
};

// Creates a UI object under parent with a size and a position in canvas units, offset from the
// parent, y growing upwards.
inline GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* o = GameObject::CreateUI(name, parent);
  o->rectTransform()->SetSizeDelta(size);
  o->rectTransform()->SetAnchoredPosition(pos);
  return o;
}

inline GameObject* MakeCanvas() {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<Canvas>();
  return canvas;
}

// Called from the SetUp of more than one fixture, so the same names are registered again for each
// test.
inline void RegisterTestScenes() {
  SceneRegistry::Register("LoginScene", [] {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = Box("LoginPanel", canvas, {0, 0}, {2000, 1000});
    auto* title = Box("titleText", panel, {0, 400}, {800, 100})->AddComponent<Label>();
    title->text = "手机号登录";
    auto* field = Box("phoneNumInputObject", panel, {0, 100}, {800, 120})->AddComponent<Field>();
    (void)field;
    auto* next = Box("nextButton", panel, {0, -200}, {400, 120})->AddComponent<ClickButton>();
    next->text = "下一步";
    next->onClick = [] { SceneManager::LoadScene("HomeScene"); };
    for (int i = 0; i < 2; ++i) {
      // Two objects share one name on purpose, to test picking by index: i = 0 gives x -600 and
      // 书1, i = 1 gives x 600 and 书2.
      auto* dup = Box("BookButton", panel, {-600.f + 1200.f * i, -400}, {200, 100})->AddComponent<ClickButton>();
      dup->text = "书" + std::to_string(i + 1);
    }
    // A full-screen overlay, off until a test turns it on.
    GameObject* blocker = Box("blocker", canvas, {0, 0}, {2532, 1170});
    // The Label makes the overlay a raycast target, so once active it takes the taps meant for the
    // widgets below it.
    blocker->AddComponent<Label>();
    blocker->SetActive(false);
  });
  SceneRegistry::Register("HomeScene", [] {
    GameObject* canvas = MakeCanvas();
    auto* label = Box("greeting", canvas, {0, 0}, {600, 100})->AddComponent<Label>();
    // Set right after AddComponent, while Start is still to come on a later frame.
    canvas->AddComponent<Greeter>()->label = label;
  });
}

}  // namespace engine::test
