#pragma once
// Something that releases what it subscribed or holds when told to. Services,
// modules, states and the context derive from it virtually, so an object that
// reaches it along two base paths still has one Dispose.

namespace game {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace game
