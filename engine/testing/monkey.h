#pragma once
// The monkey: random taps, drags, keys and text entries on whatever the screen offers,
// through the same input path as the headless driver, to shake out crashes and dead
// ends. Each event picks a visible target that a tap at its centre really reaches (a
// button, a toggle, a field, a drag area), or now and then a random point or swipe.
//
// It fails on an exception escaping a handler, on the app's waiting overlay staying up
// with nothing in flight, on a transfer that never ends, on a scene that offers nothing
// to tap for too long, and stops when the main loop is told to quit (Ctrl-C). The app
// plugs in what the engine cannot know: its waiting overlay and its own moves for a
// screen (signing in, starting again after a quit button).
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace engine::testing {

class HeadlessDriver;

struct MonkeyOptions {
  int events = 1000;
  unsigned seed = 1;
  // Game seconds the waiting overlay may stay up while no transfer is in flight.
  double overlayLimitSeconds = 30;
  // Game seconds a scene may offer nothing to tap (splash screens and animations).
  double nothingTappableLimitSeconds = 30;
  // Texts typed into fields, besides random ones.
  std::vector<std::string> texts;
  // Whether the app's waiting (loading) overlay is up.
  std::function<bool()> waitingOverlayShown;
  // The app's own move for the current screen, tried before each event with the
  // driver; true when it acted (the move counts as one event).
  std::function<bool(HeadlessDriver&)> appMove;
  std::ostream* out = nullptr;  // progress and the summary line (default std::cout)
};

struct MonkeyResult {
  bool ok = true;
  std::string failure;              // why it stopped, "" when ok
  int events = 0;                   // events played
  std::map<std::string, int> scenes;  // every scene that was active, with the events played there
};

MonkeyResult RunMonkey(HeadlessDriver& driver, const MonkeyOptions& options);

}  // namespace engine::testing
