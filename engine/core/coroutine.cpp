/*
 * Keeps the started coroutines in one list and resumes those whose wait is over. Start registers a
 * coroutine frame with its RoutineState and runs it to its first wait. The awaitables record what
 * they wait for on that state through SetWait and its variants; Step later walks the list, asks
 * Ready and calls Resume. A routine that runs to its end goes through Finish, which wakes a
 * waiting parent at once; one that is cut short goes through StopState. Step erases the finished
 * entries after its walk.
 */
#include "engine/core/coroutine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

namespace detail {

// Shared by the scheduler list, Coroutine handles and waiting routines, so it can outlive the
// coroutine frame; `done` tells them that the routine has ended.
struct RoutineState {
  RoutineHandle handle;
  // Compared by address in StopAll and passed on to nested children; hostRef tells whether the
  // component still exists.
  Component* host = nullptr;
  Ref<Component> hostRef;
  WaitKind kind = WaitKind::None;
  // An absolute time, on the clock that `kind` selects.
  double until = 0;
  long suspendFrame = 0;
  std::function<bool()> pred;
  std::shared_ptr<SignalState> signal;
  std::shared_ptr<RoutineState> waitFor;  // a Coroutine handle or a nested child
  RoutineState* parent = nullptr;         // set on nested children
  std::shared_ptr<RoutineState> child;    // the nested child this one waits on
  bool running = false;  // inside resume(): its frame must not be destroyed now
  bool done = false;
};

}  // namespace detail

namespace {
using detail::RoutineState;
using detail::WaitKind;

// Slack for floating-point rounding: a wait until 2.0 is over at 1.9999995 instead of one frame
// later.
constexpr double kTimeEpsilon = 1e-6;

struct Scheduler {
  std::vector<std::shared_ptr<RoutineState>> routines;
  bool resumed = false;
};
Scheduler& sched() {
  static Scheduler s;
  return s;
}

void DestroyFrame(RoutineState* s) {
  if (s->running || !s->handle) return;  // Resume() destroys it when it returns
  s->handle.destroy();
  s->handle = {};
}

void Resume(RoutineState* s);

void Finish(RoutineState* s) {
  if (s->done) return;
  s->done = true;
  DestroyFrame(s);
  // The parent goes on in the same step. If the child ends while StartNested still runs it, the
  // parent has no Routine wait recorded yet, so the test fails and the running parent is not
  // resumed a second time.
  RoutineState* p = s->parent;
  if (p && !p->done && p->kind == WaitKind::Routine && p->waitFor.get() == s) Resume(p);
}

// Does not resume a waiting parent, unlike Finish; Step does that once it finds waitFor done. For
// a routine that is running, only the flag is set here and the frame goes when resume() returns.
void StopState(RoutineState* s) {
  if (s->done) return;
  s->done = true;
  s->pred = nullptr;
  if (s->child) StopState(s->child.get());
  DestroyFrame(s);
}

void Resume(RoutineState* s) {
  if (s->done || !s->handle) return;
  // The old wait is wiped before the body runs, because its next co_await fills these fields again
  // during resume().
  s->kind = WaitKind::None;
  s->pred = nullptr;
  s->signal.reset();
  s->waitFor.reset();
  s->child.reset();
  s->running = true;
  s->handle.resume();
  s->running = false;
  sched().resumed = true;
  if (s->done) {
    DestroyFrame(s);  // stopped while it ran
  } else if (s->handle.done()) {
    Finish(s);
  }
}

bool Ready(RoutineState* s) {
  // A wait begun in this frame lasts at least until the next, even WaitForSeconds(0). Waiting on a
  // routine is exempt, so the waiter can continue in the frame the other one ended.
  if (s->suspendFrame == Time::frameCount && s->kind != WaitKind::Routine) return false;
  switch (s->kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::ScaledSeconds: return Time::time + kTimeEpsilon >= s->until;
    case WaitKind::RealSeconds: return Time::unscaledTime + kTimeEpsilon >= s->until;
    case WaitKind::Predicate: {
      // An empty predicate counts as fulfilled. One that throws ends its routine, and ok stays
      // false so that Step does not resume it.
      bool ok = false;
      try {
        ok = !s->pred || s->pred();
      } catch (const std::exception& e) {
        detail::ReportException("WaitUntil", s->hostRef ? s->host->gameObject() : nullptr, e.what());
        StopState(s);
      }
      return ok;
    }
    case WaitKind::Signal: return !s->signal || s->signal->fired;
    case WaitKind::Routine: return !s->waitFor || s->waitFor->done;
  }
  return true;
}

bool HostAlive(RoutineState* s) {
  Component* h = s->hostRef.get();
  return h && !h->IsDestroying() && h->gameObject()->activeInHierarchy();
}

RoutineState* StateOf(detail::RoutineHandle h) { return h.promise().state; }

// Takes over the frame, which DestroyFrame must destroy from now on. The promise gets a raw
// pointer to the state, so the awaitables can reach it from the handle alone.
std::shared_ptr<RoutineState> Register(Component* host, detail::RoutineHandle h, RoutineState* parent) {
  auto s = std::make_shared<RoutineState>();
  s->handle = h;
  s->host = host;
  s->hostRef = host;
  s->parent = parent;
  h.promise().state = s.get();
  sched().routines.push_back(s);
  return s;
}
}  // namespace

namespace detail {

Routine RoutinePromise::get_return_object() { return Routine(RoutineHandle::from_promise(*this)); }

// Rethrows the current exception to read its message. The coroutine then runs on to final_suspend,
// so Finish treats it like a normal end and wakes the parent.
void RoutinePromise::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  const GameObject* obj = state && state->hostRef ? state->host->gameObject() : nullptr;
  ReportException("routine", obj, what.c_str());
}

void SetWait(RoutineHandle h, WaitKind kind, double seconds) {
  RoutineState* s = StateOf(h);
  s->kind = kind;
  s->suspendFrame = Time::frameCount;
  // WaitForSeconds(0.5) at time 10 is due at 10.5.
  if (kind == WaitKind::ScaledSeconds) s->until = Time::time + seconds;
  if (kind == WaitKind::RealSeconds) s->until = Time::unscaledTime + seconds;
}

void SetWaitPredicate(RoutineHandle h, std::function<bool()> pred) {
  SetWait(h, WaitKind::Predicate);
  StateOf(h)->pred = std::move(pred);
}

void SetWaitSignal(RoutineHandle h, std::shared_ptr<SignalState> signal) {
  SetWait(h, WaitKind::Signal);
  StateOf(h)->signal = std::move(signal);
}

void SetWaitRoutine(RoutineHandle h, std::shared_ptr<RoutineState> other) {
  SetWait(h, WaitKind::Routine);
  StateOf(h)->waitFor = std::move(other);
}

bool StartNested(RoutineHandle parentHandle, Routine&& child) {
  RoutineState* parent = StateOf(parentHandle);
  auto s = Register(parent->host, child.Release(), parent);
  Resume(s.get());
  if (s->done) return false;  // finished at once: the parent goes on without a frame's pause
  SetWaitRoutine(parentHandle, s);
  // This link makes StopState take the child along with the parent. Waiting on a Coroutine handle
  // sets only waitFor, so that routine survives its waiter.
  parent->child = s;
  return true;
}

}  // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

// A Routine that was never started still owns its suspended frame; after Release the handle is
// null and nothing happens here.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Coroutine::IsRunning() const { return state_ && !state_->done; }

bool Coroutine::Awaiter::await_ready() const noexcept { return !state || state->done; }

void RoutineSignal::Fire() { state_->fired = true; }

namespace Routines {

Coroutine Start(Component* host, Routine routine) {
  if (!routine) return {};
  if (!host) {
    Log::Error("A routine needs a host component");
    return {};
  }
  if (host->IsDestroying() || !host->gameObject()->activeInHierarchy()) {
    Log::Error("Routine not started: '" + host->gameObject()->name + "' is inactive or destroyed");
    return {};
  }
  auto s = Register(host, routine.Release(), nullptr);
  Resume(s.get());
  return Coroutine(s);
}

void Stop(const Coroutine& c) {
  if (c.state()) StopState(c.state().get());
}

void StopAll(Component* host) {
  for (auto& s : sched().routines)
    if (s->host == host && !s->done) StopState(s.get());
}

void Step() {
  Scheduler& sc = sched();
  sc.resumed = false;
  size_t n = sc.routines.size();  // routines started during the step wait for the next
  for (size_t i = 0; i < n; ++i) {
    // The copy keeps the state reachable: a resumed routine may start others, and the push_back
    // can reallocate the vector.
    std::shared_ptr<RoutineState> s = sc.routines[i];
    if (s->done) continue;
    if (!HostAlive(s.get())) {
      StopState(s.get());
      continue;
    }
    if (s->kind == WaitKind::Routine && s->waitFor && !s->waitFor->done) continue;
    if (Ready(s.get())) Resume(s.get());
  }
  auto& v = sc.routines;
  v.erase(std::remove_if(v.begin(), v.end(), [](const auto& s) { return s->done && !s->running; }), v.end());
}

bool ResumedLastStep() { return sched().resumed; }

double SecondsUntilNextDue(double predicatePoll) {
  double best = -1;
  auto consider = [&](double v) {
    // An overdue wait counts as due now; a negative best means that none was found.
    if (v < 0) v = 0;
    if (best < 0 || v < best) best = v;
  };
  for (auto& s : sched().routines) {
    if (s->done) continue;
    switch (s->kind) {
      case WaitKind::None:
      case WaitKind::NextFrame: consider(0); break;
      case WaitKind::Predicate: consider(predicatePoll); break;
      case WaitKind::ScaledSeconds:
        // With timeScale 0.5, 2 game seconds left are 4 real seconds. At timeScale 0 the wait
        // cannot end, so it is left out.
        if (Time::timeScale > 0) consider((s->until - Time::time) / Time::timeScale);
        break;
      case WaitKind::RealSeconds: consider(s->until - Time::unscaledTime); break;
      case WaitKind::Signal:
        if (!s->signal || s->signal->fired) consider(0);
        break;
      case WaitKind::Routine:
        if (!s->waitFor || s->waitFor->done) consider(0);
        break;
    }
  }
  return best;
}

int Count() {
  int n = 0;
  for (auto& s : sched().routines)
    if (!s->done) ++n;
  return n;
}

// A routine that calls this from its own body is still running: its entry stays, marked done,
// until its frame is destroyed and a later Step erases it.
void Clear() {
  auto& v = sched().routines;
  for (auto& s : v) StopState(s.get());
  v.erase(std::remove_if(v.begin(), v.end(), [](const auto& s) { return !s->running; }), v.end());
}

}  // namespace Routines
}  // namespace engine
