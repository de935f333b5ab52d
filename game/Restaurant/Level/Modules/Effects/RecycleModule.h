#pragma once
// Smoke and the trash sound where an item is thrown away (burnt food taken
// off a pan, a plate emptied into the bin): it answers the level hub's
// ITEM_RECYCLE with a smoke effect at the item's world position, then
// TrashSound.
//
// Injected: GameManager, EffectManager, AudioManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioManager;
class EffectManager;
class GameManager;

class RecycleModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(IInjectable, &RecycleModule::_gameManager, &RecycleModule::_effectManager,
            &RecycleModule::_audioManager)

 private:
  void OnItemRecycle(engine::GameObject* item);

  GameManager* _gameManager = nullptr;
  EffectManager* _effectManager = nullptr;
  AudioManager* _audioManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RecycleModule, "Game.Restaurant.RecycleModule")
