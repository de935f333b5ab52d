#pragma once
// Scaffolding for a state's module whose own work is not built yet: adding it
// logs one warning on the Core channel naming it, and it does nothing else.
#include "Main/Core/Module.h"

namespace game {

class PendingModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override {}
};

}  // namespace game
