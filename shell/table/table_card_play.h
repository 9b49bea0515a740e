#pragma once
// The common turn of a four-seat table game. A computer seat's countdown runs without a
// time-up action; after a thinking delay (and, when the game's stored flag asks for it,
// the end of the word audio, capped at `waitTime`) it plays. The user's countdown plays
// for the user at time-up; with "IsAutoPlay" set the user's seat plays itself after a
// thinking delay, otherwise the game arms its hand. Whichever comes first plays the
// turn: every path claims the turn's one play through `turnGate`, and a game's tap
// handler does the same with ClaimPlay() before it acts.
//
// A game derives its play rules from this class and overrides the four play steps;
// the delays count scaled game time, so a paused table holds them.
#include <functional>

#include "engine/core/coroutine.h"
#include "shell/table/turn_gate.h"

namespace engine {
class Component;
}

namespace ScenesScripts::Public {

class TableCardPlay {
 public:
  virtual ~TableCardPlay() = default;

  float waitTimeMin = 2;          // shortest thinking delay, seconds
  float waitTimeMax = 3;          // longest thinking delay, seconds
  float waitTime = 5;             // longest wait for word audio before a computer seat plays
  float progressBarTimeMax = 8;   // length of a seat's countdown, seconds
  engine::Component* hostComponent = nullptr;  // runs this play's routines
  std::function<void()> nextCallback;          // starts the next turn
  std::function<void()> endCallback;           // ends the game
  TurnGate turnGate;

  // The common turn for the seat `CurrentSeatIndex()`.
  virtual void PlayCard(engine::Component* host, std::function<void()> next, std::function<void()> end);
  virtual void AIAutoPlayCard() {}
  virtual void HumanManualPlayCard() {}
  virtual void HumanAutoPlayCard() {}
  virtual void StartPreparation() {}

  // Uniform between waitTimeMin and waitTimeMax.
  float GetWaitTimeRandom() const;
  // Waits while word audio plays, at most `maxWaitTime` of game time (and while the
  // table is paused), then runs `onFalseCallback`.
  engine::Coroutine WaitForBoolToBeFalseOrTimeout(float maxWaitTime, std::function<void()> onFalseCallback);
  // Claims the open turn's one play; false when another path already played it.
  bool ClaimPlay() { return turnGate.TryClaim(); }

  // The stored "IsAutoPlay" flag: the user's seat plays itself.
  static bool IsAutoPlay();
  static bool IsAudioPlaying();

 protected:
  virtual int CurrentSeatIndex() const = 0;
  // The stored flag that makes computer seats wait for word audio ("…WaitAudioPrefKey").
  virtual const char* WaitAudioPrefKey() const = 0;
};

}  // namespace ScenesScripts::Public
