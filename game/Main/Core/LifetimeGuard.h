#pragma once
// Callbacks handed to a service that may answer after their owner has gone
// (an SDK, the cloud clients) do nothing then: the owner keeps a guard and
// wraps what it hands out.
//
//   sdk.GraphRequest(query, "GET", _lifetime.Wrap([this](const auto& result) { OnAnswer(result); }));
//
// Main thread only: a wrapped callback and the owner's destruction never run
// at the same time.
#include <memory>
#include <utility>

namespace game {

class LifetimeGuard {
 public:
  LifetimeGuard() = default;
  ~LifetimeGuard() { *_alive = false; }
  LifetimeGuard(const LifetimeGuard&) = delete;
  LifetimeGuard& operator=(const LifetimeGuard&) = delete;

  template <class F>
  auto Wrap(F function) const {
    return [alive = std::weak_ptr<bool>(_alive), function = std::move(function)](auto&&... args) {
      auto live = alive.lock();
      if (live && *live) function(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
