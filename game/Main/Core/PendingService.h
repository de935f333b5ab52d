#pragma once
// Scaffolding for a service whose own work is not built yet. The start object
// installs one in its place in the install order, under the service's class,
// so every caller finds an object of the right type; each of its operations
// logs an error on the Core channel naming the service and the operation,
// answers the plainest value (nothing, false, zero) and does nothing else.
// The day the service is built, its class replaces the stand-in.
//
//   class AdsManager final : public PendingManager {
//    public:
//     bool IsVideoAvailable(const std::string&) { LogPending("IsVideoAvailable"); return false; }
//   };
//
// The container's own teardown (Dispose) is not an operation of the service:
// it stays silent.
#include <string>
#include <string_view>

#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"

namespace game {

class PendingService : public virtual IInjectable, public virtual IDisposable {
 public:
  // The simple class name of the stand-in ("AdsManager").
  std::string PendingName() const;
  void Dispose() override {}

 protected:
  // "<Name>.<operation> is not built yet: nothing is done" on Core, as an error.
  void LogPending(std::string_view operation) const;
};

}  // namespace game
