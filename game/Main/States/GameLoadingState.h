#pragma once
// Base of the game-flow states that work behind the loading screen: its
// Initialize opens the screen (stopping under the first window that opens),
// its Dispose takes it down. Derived states call both first.
#include <memory>

#include "Main/Core/ModuleGameState.h"
#include "Main/UI/Loading/LoadingMediator.h"

namespace game {

class GameLoadingState : public ModuleGameState {
 public:
  using ModuleGameState::Initialize;
  void Initialize() override;
  void Dispose() override;

  // Stops the loading screen at once.
  void ImmediateStopLoading();

 protected:
  std::shared_ptr<LoadingMediator> _loadingMediator;
};

}  // namespace game
