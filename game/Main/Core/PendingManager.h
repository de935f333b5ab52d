#pragma once
// A PendingService that is a Manager: the initialisation state initialises it
// in its place in the install order, and its Initialize logs that it is not
// built yet (see PendingService.h).
#include "Main/Core/Manager.h"
#include "Main/Core/PendingService.h"

namespace game {

class PendingManager : public Manager, public PendingService {
 public:
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}
};

}  // namespace game
