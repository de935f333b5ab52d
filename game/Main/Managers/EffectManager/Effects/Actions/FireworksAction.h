#pragma once
// Fireworks over the upgrade button of the restaurant just reached: a
// FireworksExp sound per particle system after its start delay, the
// fireworks object moved to the button and shown, and the end 1.5 s later.
// Nothing to celebrate (the restaurant did not change, or the map has no
// button for the new one): it ends at once, silently.
//
// Injected: UserManager, AudioManager, Timer.
#include "Main/Config/RestaurantType.h"
#include "Main/Core/ActionBase.h"
#include "Main/Core/Inject.h"
#include "Main/Core/TimerDelayer.h"
#include "engine/Scene/Object.h"

namespace game {

class AudioManager;
class MapView;
class Timer;
class UserManager;

class FireworksAction : public ActionBase {
 public:
  static constexpr float kDurationFireworks = 1.5f;

  FireworksAction(RestaurantType restaurantType, MapView* mapView)
      : _restaurantType(restaurantType), _mapView(mapView) {}
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  bool Do() override;

  UserManager* _userManager = nullptr;
  AudioManager* _audioManager = nullptr;
  Timer* _timer = nullptr;

 private:
  void OnPostTick() { _delayer.Tick(); }

  RestaurantType _restaurantType;
  engine::WeakRef<MapView> _mapView;
  TimerDelayer _delayer;
  bool _isTicking = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FireworksAction, "Game.Effects.FireworksAction")
