/*
 * Do compares the restaurant type given at construction with the user's current one. If they
 * differ and the map has a live button for the current type, it moves the fireworks there and
 * queues the sounds and the end on its own delayer. That delayer advances only through OnPostTick,
 * so the action stays subscribed to the timer while it runs, and Dispose takes the subscription
 * off again.
 */
#include "Main/Managers/EffectManager/Effects/Actions/FireworksAction.h"

#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Map/MapView.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void FireworksAction::CollectInjectFields(Inject& inject) const {
  inject.Fields(&FireworksAction::_userManager, &FireworksAction::_audioManager, &FireworksAction::_timer);
}

bool FireworksAction::Do() {
  if (_userManager == nullptr) return true;
  const RestaurantType current = _userManager->LevelInfo().Type;
  if (_restaurantType == current) return true;
  MapView* map = _mapView.Get();
  if (map == nullptr) return true;
  const RestaurantUpgradeBtn* button = nullptr;
  for (const RestaurantUpgradeBtn& candidate : map->UpgradeBtns) {
    if (candidate.RestaurantType == current && engine::Object::IsAlive(candidate.Button)) {
      button = &candidate;
      break;
    }
  }
  if (button == nullptr) return true;
  for (engine::ParticleSystem* system : map->FireworksParticleSystems) {
    if (!engine::Object::IsAlive(system)) continue;
    _delayer.DelayAction(system->StartDelayMax(), [this] {
      if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::FireworksExp);
    });
  }
  if (engine::Object::IsAlive(map->FireworksGo)) {
    map->FireworksGo->GetTransform()->SetPosition(button->Button->GetTransform()->Position());
    map->FireworksGo->SetActive(true);
  }
  _delayer.DelayAction(kDurationFireworks, [this] { Complete(true); });
  if (_timer != nullptr) {
    // Without this subscription nothing ticks the delayer, and neither the queued sounds nor
    // Complete would come.
    _timer->POST_TICK.Add({this, &FireworksAction::OnPostTick});
    _isTicking = true;
  }
  return false;
}

void FireworksAction::Dispose() {
  ActionBase::Dispose();
  // The flag is set only once Do has subscribed, so an action that ended on an early return
  // removes nothing here.
  if (_isTicking && _timer != nullptr) _timer->POST_TICK.Remove({this, &FireworksAction::OnPostTick});
  _isTicking = false;
  _delayer.Dispose();
}

}  // namespace game
