#pragma once
// The null-guarded call of an optional callback (a Callback, std::function or
// function pointer): calls it with the arguments when it is set, does nothing
// when it is absent. Failures raised by the callback are not caught.
#include <utility>

namespace game {

template <class F, class... Args>
void SafeInvoke(const F& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace game
