#pragma once
// Callbacks for a service call wrapper that count how it ended: a reply, an error or
// an expired sign-in.
#include <functional>
#include <memory>

namespace client_test {

// What a wrapper handed back to its caller.
struct Seen {
  int success = 0, error = 0, expired = 0;
  int Total() const { return success + error + expired; }
};

template <class Reply>
std::function<void(std::shared_ptr<Reply>)> Count(Seen& seen) {
  return [&seen](std::shared_ptr<Reply>) { ++seen.success; };
}
inline std::function<void()> CountError(Seen& seen) {
  return [&seen] { ++seen.error; };
}
inline std::function<void()> CountExpired(Seen& seen) {
  return [&seen] { ++seen.expired; };
}

}  // namespace client_test
