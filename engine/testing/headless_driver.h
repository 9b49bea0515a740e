#pragma once
// HeadlessDriver: runs the engine on a virtual clock for tests and automation scripts.
// It finds objects the way a person would name them (by path, by name, by the text
// they show) and acts through the real input path: a tap is a pointer press and release
// at the object's centre on screen, so whatever covers the object takes the tap.
//
//   engine::testing::HeadlessDriver d;
//   engine::SceneManager::LoadScene("LoginScene");
//   d.Step();
//   d.Tap(d.Find("nextButton"));
//   d.RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "Home"; }, 5);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine::testing {

struct DriverOptions {
  int width = 1266;
  int height = 585;
  float fixedDt = 1.f / 60;
  // Start from an empty engine (tests). Off when attaching to a running app.
  bool resetEngine = true;
  // Install the renderer (layout every frame, screenshots). Off when the app did it.
  bool installRenderer = true;
  // Draw every dirty frame; otherwise only screenshots draw.
  bool drawFrames = false;
  // While a frame hook is busy (a web request in flight), frames pass with no game
  // time, so slow I/O never changes what the game shows at a given game time.
  bool holdClockWhileBusy = true;
  // Waits give up after this many real seconds even while the clock is held.
  double realTimeLimitSeconds = 60;
};

class HeadlessDriver {
 public:
  explicit HeadlessDriver(DriverOptions options = {});
  ~HeadlessDriver();
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  const DriverOptions& options() const { return options_; }
  // Another screen shape (a phone turned, a tablet): the screen canvases refit on the
  // next frame and screenshots come out at the new size.
  void Resize(int width, int height);

  // ---- clock ----
  // One frame of `dt` game seconds (fixedDt by default; held while busy).
  void Step(float dt = -1);
  // Frames of fixedDt until `seconds` of game time have passed. False if it gave up.
  bool Advance(double seconds);
  // Steps until `done()` holds or `limitSeconds` of game time passed; true if it held.
  bool RunUntil(const std::function<bool()>& done, double limitSeconds);
  // True if the last Advance/RunUntil stopped at the real-time limit.
  bool gaveUp() const { return gaveUp_; }

  // ---- finding (k counts from 1; only active objects) ----
  // "a/b/c": objects whose last path parts are these names (from a root or anywhere).
  GameObject* FindByPath(std::string_view path, int k = 1) const;
  GameObject* FindByName(std::string_view name, int k = 1) const;
  // The object showing exactly this text, or else one whose text contains it.
  GameObject* FindByText(std::string_view text, int k = 1) const;
  // A path if it has '/', else a name.
  GameObject* Find(std::string_view pathOrName, int k = 1) const;
  template <class T>
  T* FindComponent() const;

  // Visible: active, not under a fully transparent CanvasGroup or a disabled Canvas.
  static bool IsVisible(const GameObject* obj);
  // Every text on screen, in hierarchy order (toasts included).
  std::vector<std::string> VisibleTexts() const;
  // The object's centre in screen pixels (origin bottom-left).
  static Vec2 ScreenPointOf(const GameObject* obj);

  // ---- acting through the input path ----
  bool Tap(GameObject* obj);  // false if obj is missing or inactive
  void Tap(Vec2 screenPoint);
  bool Drag(GameObject* obj, Vec2 deltaPixels, int steps = 10);  // y up
  void Drag(Vec2 from, Vec2 deltaPixels, int steps = 10);
  // Taps the text field on `obj` (or its first descendant field) and replaces its text.
  // False if there is no field or the tap did not focus it (something covers it).
  bool TypeText(GameObject* obj, const std::string& utf8);
  void PressKey(KeyCode key);
  bool SaveScreenshot(const std::string& path);

 private:
  DriverOptions options_;
  bool gaveUp_ = false;
};

template <class T>
T* HeadlessDriver::FindComponent() const {
  for (GameObject* r : GameObject::Roots())
    if (T* t = r->GetComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace engine::testing
