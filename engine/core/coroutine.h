#pragma once
// Routines: C++20 coroutines hosted by a component and resumed by the main loop.
//
//   engine::Routine Blink(Image* img) {
//     while (true) { img->SetEnabled(!img->enabled()); co_await engine::WaitForSeconds(0.5f); }
//   }
//   Coroutine h = StartCoroutine(Blink(img));   // inside a component
//
// A routine runs at once up to its first co_await, then is resumed after Update on the
// frame its wait ends. Awaitable: WaitForSeconds (scaled game time, frozen at
// timeScale 0), WaitForSecondsRealtime, NextFrame, WaitUntil(pred), another Routine
// (runs nested, inline), a Coroutine handle (waits until it ends), a RoutineSignal.
// Destroying or deactivating the host ends its routines: the coroutine frame is
// destroyed and nothing after the pending co_await runs. Exceptions are logged and end
// only that routine.
//
// Making outside work awaitable (web requests, downloads): either return
// WaitUntil([state] { return state->done; }) — polled once per frame — or hand out a
// RoutineSignal, Fire() it from the completion callback and let the routine
// `co_await signal;` (no polling; the loop may sleep until something fires it).
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Routine;

namespace detail {
struct RoutineState;
struct SignalState {
  bool fired = false;
};
using RoutineHandle = std::coroutine_handle<struct RoutinePromise>;

struct RoutinePromise {
  RoutineState* state = nullptr;
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};

// What a suspended routine is waiting for. Filled in by the awaitables below.
enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Predicate, Signal, Routine };
void SetWait(RoutineHandle h, WaitKind kind, double seconds = 0);
void SetWaitPredicate(RoutineHandle h, std::function<bool()> pred);
void SetWaitSignal(RoutineHandle h, std::shared_ptr<SignalState> signal);
void SetWaitRoutine(RoutineHandle h, std::shared_ptr<RoutineState> other);
// Starts `child` nested in `parent` (same host). Returns true if the parent must wait.
bool StartNested(RoutineHandle parent, Routine&& child);
}  // namespace detail

// The return type of every routine function.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  Routine() = default;
  explicit Routine(detail::RoutineHandle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  detail::RoutineHandle Release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }

  // co_await SubRoutine(): runs it inline (same host) and continues when it ends.
  struct Awaiter {
    Routine* routine;
    bool await_ready() const noexcept { return !*routine; }
    bool await_suspend(detail::RoutineHandle h) { return detail::StartNested(h, std::move(*routine)); }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{this}; }

 private:
  detail::RoutineHandle handle_;
};

// Handle to a started routine (returned by Component::StartCoroutine).
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

  // co_await handle: waits until that routine ends (or is stopped).
  struct Awaiter {
    std::shared_ptr<detail::RoutineState> state;
    bool await_ready() const noexcept;
    void await_suspend(detail::RoutineHandle h) { detail::SetWaitRoutine(h, state); }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<detail::RoutineState> state_;
};

// A one-shot wake-up for routines waiting on outside work.
class RoutineSignal {
 public:
  RoutineSignal() : state_(std::make_shared<detail::SignalState>()) {}
  void Fire();  // wakes the waiting routine at the next routine step
  bool fired() const { return state_->fired; }

  struct Awaiter {
    std::shared_ptr<detail::SignalState> state;
    bool await_ready() const noexcept { return state->fired; }
    void await_suspend(detail::RoutineHandle h) { detail::SetWaitSignal(h, state); }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<detail::SignalState> state_;
};

namespace detail {
struct SimpleWait {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h) { SetWait(h, kind, seconds); }
  void await_resume() const noexcept {}
};
struct PredicateWait {
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandle h) { SetWaitPredicate(h, std::move(pred)); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game seconds: stands still while Time::timeScale is 0. Always at least a frame.
inline detail::SimpleWait WaitForSeconds(double seconds) {
  return {detail::WaitKind::ScaledSeconds, seconds};
}
inline detail::SimpleWait WaitForSecondsRealtime(double seconds) {
  return {detail::WaitKind::RealSeconds, seconds};
}
inline detail::SimpleWait NextFrame() { return {detail::WaitKind::NextFrame, 0}; }
// Checked once per frame (from the next frame on) until it returns true.
inline detail::PredicateWait WaitUntil(std::function<bool()> pred) { return {std::move(pred)}; }
inline detail::PredicateWait WaitWhile(std::function<bool()> pred) {
  return {[p = std::move(pred)] { return !p(); }};
}

namespace Routines {
// Starts a routine on `host` (inactive or missing host: logged, not started).
Coroutine Start(Component* host, Routine routine);
void Stop(const Coroutine& c);
void StopAll(Component* host);
// Resumes every routine whose wait is over. Called by the main loop after Update.
void Step();
// True if any routine resumed during the last Step().
bool ResumedLastStep();
// Seconds of real time until the earliest routine becomes due; 0 if one is due next
// frame (NextFrame, a fired signal); `predicatePoll` while a WaitUntil is pending (it
// is polled at that rate); negative if none is waiting on time.
double SecondsUntilNextDue(double predicatePoll = 0);
int Count();
void Clear();  // destroys every routine (engine reset)
}  // namespace Routines

}  // namespace engine
