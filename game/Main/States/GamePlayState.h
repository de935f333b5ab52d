#pragma once
// The game-flow state of a level: it shows the loading screen and carries the
// level's parameters until the level module links itself to it (the
// restaurant module does so when CHANGE_STATE announces this state), so the
// level runs as a module of this state.
//
//   _gameStateManager->SwitchToState(std::make_shared<GamePlayState>(
//       Arguments(levelIndex, selectedBoosters, bundleName, executedLiveOps)));
//   state->LinkModule<RestaurantGamePlayState>();   // built from those parameters
//
// The parameters are, in order: the level index (int), the chosen boosters
// (ISelectedBoosterModel), the restaurant bundle name (text) and the live-ops
// that run in the level; none for the first level of a first session.
#include <memory>
#include <type_traits>

#include "Main/Core/Arguments.h"
#include "Main/States/GameLoadingState.h"

namespace game {

class GamePlayState : public GameLoadingState {
 public:
  GamePlayState() = default;
  explicit GamePlayState(Arguments params) : _params(std::move(params)) {}

  using GameLoadingState::Initialize;
  void Initialize() override;
  void Dispose() override;

  // Adds a TModule made from the parameters (its constructor takes the
  // Arguments; a module without one is made without them).
  template <class TModule>
  std::shared_ptr<TModule> LinkModule() {
    if constexpr (std::is_constructible_v<TModule, const Arguments&>) {
      return AddModule<TModule>(_params);
    } else {
      return AddModule<TModule>();
    }
  }

  const Arguments& Params() const { return _params; }

 private:
  Arguments _params;
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GamePlayState, "Game.States.GamePlayState")
PD_REGISTER_STATE(game::GamePlayState)
