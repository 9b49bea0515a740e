#pragma once
// Joins parallel steps (flights started together): the returned action runs `done`
// once, on the `count`-th call.
#include <functional>
#include <memory>

namespace Tools {

inline std::function<void()> AfterAll(int count, std::function<void()> done) {
  auto remaining = std::make_shared<int>(count);
  auto action = std::make_shared<std::function<void()>>(std::move(done));
  return [remaining, action] {
    if (--*remaining == 0 && *action) (*action)();
  };
}

}  // namespace Tools
