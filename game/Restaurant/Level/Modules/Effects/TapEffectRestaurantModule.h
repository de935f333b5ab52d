#pragma once
// The lobby's tap effect where each finger first touches the screen, plus
// the common click when that point hits no tappable kitchen object and no
// UI. Runs on POST_TICK from the level's loading on.
//
// Injected: Timer, InputManager, GameView, EffectManager, AudioManager.
#include "Main/Lobby/Modules/TapEffectLobbyModule.h"

namespace game {

class AudioManager;

class TapEffectRestaurantModule : public TapEffectLobbyModule {
 protected:
  void CollectInjectFields(Inject& inject) const override;
  void OnTouchBegan(const engine::Vector3& point) override;

 private:
  AudioManager* _audioManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TapEffectRestaurantModule, "Game.Restaurant.TapEffectRestaurantModule")
