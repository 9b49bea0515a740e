#pragma once
// One play per turn: the user's tap, the countdown's time-up and the autoplay delay may
// all try to play the same turn; the first claim wins and every other claim of that
// turn, or of an earlier turn whose delay fires late, is refused.
namespace ScenesScripts::Public {

class TurnGate {
 public:
  // Opens a new turn and returns its number.
  int Open() {
    open_ = true;
    return ++turn_;
  }
  void Close() { open_ = false; }
  bool isOpen() const { return open_; }
  int turn() const { return turn_; }
  // True for the first claim of the open turn `turn`, false afterwards.
  bool TryClaim(int turn) {
    if (!open_ || turn != turn_) return false;
    open_ = false;
    return true;
  }
  bool TryClaim() { return TryClaim(turn_); }

 private:
  bool open_ = false;
  int turn_ = 0;
};

}  // namespace ScenesScripts::Public
