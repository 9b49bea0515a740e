/*
 * Plays random input against the running game until the event budget is spent or a check fails.
 * Each turn of Run checks for trouble left by the turn before, offers the turn to the app's own
 * move, and otherwise collects the tappable objects afresh, acts, and lets a random stretch of
 * game time pass. The choices come from one generator seeded by the options, so adding or
 * reordering a draw changes the rest of a seeded run. A failure is latched in the result, which
 * ends the loop, and only the first reason is kept.
 */
#include "engine/testing/monkey.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>

#include "engine/core/canvas.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/pointer_events.h"
#include "engine/input/raycast.h"
#include "engine/input/text_input.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/selectable.h"

namespace engine::testing {
namespace {

constexpr KeyCode kKeys[] = {KeyCode::Return,    KeyCode::Escape,    KeyCode::Backspace,  KeyCode::UpArrow,
                             KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::W,
                             KeyCode::A,         KeyCode::S,         KeyCode::D,          KeyCode::Space,
                             KeyCode::Tab,       KeyCode::Delete,    KeyCode::Home,       KeyCode::End};

bool HandlesPointer(const Component* c) {
  return dynamic_cast<const IPointerClickHandler*>(c) || dynamic_cast<const IPointerDownHandler*>(c) ||
         dynamic_cast<const IBeginDragHandler*>(c) || dynamic_cast<const IDragHandler*>(c);
}

// The object takes taps: a live, enabled pointer handler that is not switched off.
bool IsTappable(const GameObject* o) {
  bool handles = false;
  for (const auto& c : o->components()) {
    if (!c->enabled() || c->IsDestroying() || !HandlesPointer(c.get())) continue;
    // A switched-off Selectable does not rule the object out: another live handler on it still
    // makes it tappable.
    if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && !s->IsInteractable()) continue;
    handles = true;
  }
  return handles;
}

// Unlike IsTappable, this counts a switched-off Selectable too. In TapReaches a disabled button
// therefore ends the climb, and the parent behind it is not taken as reached.
bool HasPointerHandler(const GameObject* o) {
  for (const auto& c : o->components())
    if (c->enabled() && !c->IsDestroying() && HandlesPointer(c.get())) return true;
  return false;
}

bool UnderCanvas(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->GetComponent<Canvas>()) return true;
  return false;
}

bool OnScreen(Vec2 p) {
  // The right and top edges are exclusive: at width 800, x = 799.5 is on screen and x = 800 is
  // not.
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width) && p.y < static_cast<float>(Screen::height);
}

// A tap at the object's centre reaches it: the top-most hit there passes its press up
// to this object (UI), or the object lives in the world where its own colliders decide.
bool TapReaches(GameObject* o, Vec2 p) {
  if (!UnderCanvas(o)) return true;
  RaycastResult hit = Raycast(p);
  if (!hit.gameObject || !hit.interactable) return false;
  // The nearest ancestor with a handler takes the press. A hit on a label inside a button climbs
  // to the button, so the button is reached but a tappable panel around it is not.
  for (GameObject* cur = hit.gameObject; cur; cur = cur->parent())
    if (HasPointerHandler(cur)) return cur == o;
  return false;
}

// The object is borrowed, not owned. A list serves one event and is built again for the next,
// since the game may destroy objects in between.
struct Target {
  GameObject* object;
  bool textField;
};

std::vector<Target> VisibleTargets() {
  std::vector<Target> targets;
  for (GameObject* root : GameObject::Roots()) {
    root->Walk(
        [&](GameObject* o) {
          if (o->IsDestroying()) return false;
          // An object that does not qualify still returns true, because its children may qualify.
          if (!IsTappable(o) || !HeadlessDriver::IsVisible(o)) return true;
          Vec2 p = HeadlessDriver::ScreenPointOf(o);
          if (OnScreen(p) && TapReaches(o, p)) targets.push_back({o, o->GetComponent<ITextInputTarget>() != nullptr});
          return true;
        },
        false);
  }
  return targets;
}

// Keeps references to the driver and the options, so both must outlive it.
class Monkey {
 public:
  Monkey(HeadlessDriver& d, const MonkeyOptions& o) : d_(d), o_(o), rng_(o.seed), out_(o.out ? *o.out : std::cout) {
    sink_ = Log::AddSink([this](LogLevel level, std::string_view line) {
      // Exceptions are noticed by the wording of the log line, so this prefix must match what the
      // log prints. The line is copied into a string and only the first is kept until Check reads
      // it.
      if (level == LogLevel::Error && line.starts_with("Exception in ") && exception_.empty()) exception_ = line;
    });
  }
  // The sink captures this object and must not stay registered after it is gone.
  ~Monkey() { Log::RemoveSink(sink_); }

  MonkeyResult Run() {
    Settle();
    while (result_.events < o_.events && result_.ok) {
      Note();
      if (!Check()) break;
      // An app move counts as an event but skips the pause and the progress line below. The event
      // is credited to the scene that is active after the move.
      if (o_.appMove && o_.appMove(d_)) {
        ++result_.events;
        ++result_.scenes[Scene()];
        continue;
      }
      std::vector<Target> targets = VisibleTargets();
      if (targets.empty()) {
        // Waiting uses up no event; what ends a dead screen is the time limit, through Fail.
        WaitForSomethingToTap();
        continue;
      }
      nothingSince_ = -1;
      Act(targets);
      ++result_.events;
      ++result_.scenes[Scene()];
      Pause();
      // Compares thousands instead of testing for a multiple, so a line still comes if event 1000
      // was an app move: 1001 / 1000 = 1 is also above 0.
      if (result_.events / 1000 > reported_) {
        reported_ = result_.events / 1000;
        out_ << "monkey: " << result_.events << " events, scene " << Scene() << std::endl;
      }
    }
    Note();
    // The loop can end on the event count right after an action, so what the last event caused is
    // checked here.
    if (result_.ok) Check();
    return result_;
  }

 private:
  // Every frame the monkey runs goes through here, so overlay time is measured on all of them.
  void Step() {
    // Read before the step, so a frame in which a transfer finishes still counts as in flight.
    const bool inFlight = FrameHooks::AnyBusy();
    const double before = Time::unscaledTime;
    d_.Step();
    if (o_.waitingOverlayShown && o_.waitingOverlayShown() && !inFlight) {
      overlayUp_ += Time::unscaledTime - before;
    } else {
      // Only an unbroken stretch counts: 20 s of overlay, one frame with a transfer, then 20 s
      // more stays under a limit of 30.
      overlayUp_ = 0;
    }
  }

  void Settle() {
    // Stops as soon as nothing is pending; after four frames it goes on regardless, so a long load
    // cannot hold the run here.
    for (int frame = 0; frame < 4; ++frame) {
      if (!detail::World::Get().HasPendingStarts() && !SceneManager::IsLoadPending()) return;
      Step();
    }
  }

  // Game time in small steps, watching the overlay; false when a transfer never ended.
  bool Advance(double seconds) {
    const double end = Time::unscaledTime + seconds;
    auto realStart = std::chrono::steady_clock::now();
    // The small margin keeps rounding in the summed clock from costing an extra frame.
    while (Time::unscaledTime < end - 1e-9) {
      Step();
      // Not a failure of its own: it cuts the wait short and leaves the report to Check.
      if (overlayUp_ > o_.overlayLimitSeconds) return true;
      // The game clock may stand still during a transfer, so only real time can end this loop
      // then.
      if (std::chrono::steady_clock::now() - realStart > std::chrono::seconds(60))
        return Fail("a transfer stayed in flight for more than 60 real seconds in " + Scene());
    }
    return true;
  }

  void Pause() {
    std::uniform_real_distribution<double> pause(0.05, 0.6);
    Advance(pause(rng_));
    Settle();
  }

  void WaitForSomethingToTap() {
    const double now = Time::unscaledTime;
    // The count starts anew when the scene changes, so each scene gets the full limit.
    if (nothingSince_ < 0 || nothingScene_ != Scene()) {
      nothingSince_ = now;
      nothingScene_ = Scene();
    }
    if (now - nothingSince_ > o_.nothingTappableLimitSeconds) {
      Fail("scene " + Scene() + " offered nothing to tap for " +
           std::to_string(static_cast<int>(o_.nothingTappableLimitSeconds)) + " s");
      return;
    }
    Advance(0.5);
    Settle();
  }

  // Out of 100 rolls: 55 tap a target, 15 drag one, 4 tap and 4 drag from a random point, 10 press
  // a key, and 12 type into a field, or tap when there is none. The list must not be empty, or
  // size() - 1 would wrap around.
  void Act(const std::vector<Target>& targets) {
    std::uniform_int_distribution<int> percent(0, 99);
    const int roll = percent(rng_);
    std::vector<const Target*> fields;
    for (const Target& t : targets)
      if (t.textField) fields.push_back(&t);
    const Target& target = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(rng_)];
    if (roll < 55) {
      d_.Tap(target.object);
    } else if (roll < 70) {
      d_.Drag(target.object, RandomDelta(), 8);
    } else if (roll < 78) {
      // Braces fix the order of the two draws, x before y; function arguments would leave it open
      // and could break replay of a seed.
      Vec2 from{Uniform(0, static_cast<float>(Screen::width)), Uniform(0, static_cast<float>(Screen::height))};
      if (roll < 74) d_.Tap(from);
      else d_.Drag(from, RandomDelta(), 8);
    } else if (roll < 88) {
      d_.PressKey(kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(rng_)]);
    } else if (!fields.empty()) {
      const Target* field = fields[std::uniform_int_distribution<std::size_t>(0, fields.size() - 1)(rng_)];
      d_.TypeText(field->object, RandomText());
    } else {
      d_.Tap(target.object);
    }
  }

  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  Vec2 RandomDelta() {
    // On a 1000 x 600 screen each axis moves by up to 400 pixels either way.
    const float reach = static_cast<float>(std::max(Screen::width, Screen::height)) * 0.4f;
    return {Uniform(-reach, reach), Uniform(-reach, reach)};
  }

  std::string RandomText() {
    static const char* kOdd[] = {"", " ", "0", "-1", "99999999999999999999", "😀🐼", "<b>粗</b><size=inf>",
                                 "'; DROP TABLE users; --", "%s%n", "\n\t", "一二三四五六七八九十一二三四五六七八九十"};
    std::uniform_int_distribution<int> kind(0, 2);
    switch (kind(rng_)) {
      case 0:
        if (!o_.texts.empty()) return o_.texts[std::uniform_int_distribution<std::size_t>(0, o_.texts.size() - 1)(rng_)];
        // With no app texts this third of the rolls also goes to the odd strings, giving them two
        // thirds.
        [[fallthrough]];
      case 1: return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(rng_)];
      default: {
        std::string s;
        const int length = std::uniform_int_distribution<int>(1, 40)(rng_);
        for (int i = 0; i < length; ++i) s += static_cast<char>(std::uniform_int_distribution<int>(0x20, 0x7e)(rng_));
        return s;
      }
    }
  }

  std::string Scene() const {
    std::string name = SceneManager::GetActiveSceneName();
    return name.empty() ? "(none)" : name;
  }

  void Note() {
    // Lists a scene with 0 events as soon as it is seen; a count already there is left alone.
    if (!SceneManager::GetActiveSceneName().empty()) result_.scenes.try_emplace(SceneManager::GetActiveSceneName(), 0);
  }

  bool Check() {
    if (!result_.ok) return false;
    if (!exception_.empty()) return Fail(exception_ + " (in " + Scene() + ")");
    if (overlayUp_ > o_.overlayLimitSeconds)
      return Fail("the waiting overlay stayed up for more than " +
                  std::to_string(static_cast<int>(o_.overlayLimitSeconds)) + " s with nothing in flight in " + Scene());
    if (MainLoop::quitRequested()) return Fail("the app was told to quit (a quit event or a signal) in " + Scene());
    return true;
  }

  // Returns false in every case, so callers can fail and return in one statement.
  bool Fail(std::string why) {
    if (result_.ok) {
      result_.ok = false;
      result_.failure = std::move(why);
    }
    return false;
  }

  HeadlessDriver& d_;
  const MonkeyOptions& o_;
  std::mt19937 rng_;
  std::ostream& out_;
  MonkeyResult result_;
  int sink_ = 0;
  int reported_ = 0;  // thousands of events reported so far
  std::string exception_;
  double overlayUp_ = 0;
  // Game time at which the screen was first found without targets; -1 while there are some.
  double nothingSince_ = -1;
  std::string nothingScene_;
};

}  // namespace

MonkeyResult RunMonkey(HeadlessDriver& driver, const MonkeyOptions& options) { return Monkey(driver, options).Run(); }

}  // namespace engine::testing
