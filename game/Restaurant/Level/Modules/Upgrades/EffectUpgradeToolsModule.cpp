/*
 * Waits after the start bar, then plays sparkles and a sound for kitchen items in a state not yet
 * recorded. START_BAR_ENDED queues ShowEffects on the delayer, TICK advances or postpones it, and
 * ShowEffects saves the recorded states and disposes the module.
 */
#include "Restaurant/Level/Modules/Upgrades/EffectUpgradeToolsModule.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/SunClickEffect.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Math/Vector3.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

engine::Vector3 WorldPosition(const engine::Transform* transform) {
  return transform != nullptr ? transform->Position() : engine::Vector3();
}

}  // namespace

void EffectUpgradeToolsModule::Initialize() {
  // Must exist before the subscriptions, since both handlers use it.
  _timerDelayer = std::make_unique<TimerDelayer>();
  _timer->TICK.Add({this, &EffectUpgradeToolsModule::OnTICK});
  _gameManager->START_BAR_ENDED.Add({this, &EffectUpgradeToolsModule::OnShowEffects});
  _isDisposed = false;
}

void EffectUpgradeToolsModule::Dispose() {
  // _isDisposed starts true, so a call before Initialize returns here without touching the null
  // delayer.
  if (_isDisposed) return;
  _timer->TICK.Remove({this, &EffectUpgradeToolsModule::OnTICK});
  _gameManager->START_BAR_ENDED.Remove({this, &EffectUpgradeToolsModule::OnShowEffects});
  _timerDelayer->Dispose();
  _isDisposed = true;
}

void EffectUpgradeToolsModule::OnTICK() {
  // Paused time does not count toward the wait.
  if (_gameManager->IsPaused())
    _timerDelayer->Postpone(engine::Time::DeltaTime());
  else
    _timerDelayer->Tick();
}

void EffectUpgradeToolsModule::OnShowEffects() {
  _timerDelayer->DelayAction(kTime, &EffectUpgradeToolsModule::ShowEffects, this);
}

void EffectUpgradeToolsModule::ShowEffects() {
  const RestaurantType restaurant = _gameManager->Model().Info.Type;
  for (const ShopUpgradeInfo& row : _gameConfig->ShopUpgrades()) {
    const int level = _shopManager->GetLevel(row.Id);
    // Level 0 with UnlockLevel 1 is skipped as starting equipment; level 0 with UnlockLevel 4, or
    // level 1 with either, goes on.
    if (row.RestaurantType != restaurant || (level <= 0 && row.UnlockLevel <= 1)) continue;
    const EffectUpgradeToolData* data = nullptr;
    for (const EffectUpgradeToolData& entry : _view->EffectUpgradeTools) {
      if (entry.Type == row.ItemType) {
        data = &entry;
        break;
      }
    }
    if (data == nullptr || data->Item == nullptr || !data->Item->ActiveInHierarchy()) continue;
    // Id 12 at level 2 gives 20012; insert fails if that is already recorded. Hidden items were
    // skipped above, so their state stays unrecorded and can still be celebrated later.
    if (!_shopManager->NewUpgradedIds.insert(row.Id + level * kShopItemUpgradeDelimeter).second) continue;

    engine::Vector3 position;
    switch (level) {
      case 2:
        position = WorldPosition(data->PositionLevel3);
        break;
      case 1:
        position = WorldPosition(data->PositionLevel2);
        break;
      case 0:
        position = WorldPosition(data->PositionLevel1);
        break;
      default:
        break;
    }
    // A missing transform gives the default vector, so a position within about 1e-5 of the origin
    // counts as unset.
    if (position.SqrMagnitude() < 1e-10f) continue;
    _effectManager->ShowEffect<SunClickEffect>({position});
    _audioManager->PlaySound(SoundType::NewElementShowingUpInTheRestaurant);
  }
  _shopManager->SaveNewUpgradedIds();
  Dispose();
}

}  // namespace game
