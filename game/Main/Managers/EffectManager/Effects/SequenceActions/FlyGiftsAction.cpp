#include "Main/Managers/EffectManager/Effects/SequenceActions/FlyGiftsAction.h"

#include <string>
#include <typeindex>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

FlyGiftsAction::FlyGiftsAction(const EntityList& entities, bool isSimultaneously)
    : _isSimultaneously(isSimultaneously) {
  _entities.reserve(entities.size());
  for (const auto& entity : entities) {
    _entities.push_back(entity ? std::make_shared<Entity>(entity->Id, entity->Count) : nullptr);
  }
}

void FlyGiftsAction::CollectInjectFields(Inject& inject) const {
  inject.Fields(&FlyGiftsAction::_windowManager, &FlyGiftsAction::_effectManager,
                &FlyGiftsAction::_uiLinkManager, &FlyGiftsAction::_storageManager,
                &FlyGiftsAction::_inputManager);
}

bool FlyGiftsAction::Do() {
  // Invalid entries go before anything is locked or granted.
  EntityList valid;
  valid.reserve(_entities.size());
  for (const auto& entity : _entities) {
    if (!entity) {
      Log::Error(Channel::Storage, "A reward flight skipped an empty entry");
      continue;
    }
    if (entity->Count < 0) {
      Log::Error(Channel::Storage, "A reward flight skipped " + std::to_string(entity->Count) + " " +
                                       engine::EnumName(entity->Id) + ": Use SpendEntity instead");
      continue;
    }
    valid.push_back(entity);
  }
  _entities = std::move(valid);
  if (_inputManager != nullptr) {
    _inputManager->LockTouches(typeid(FlyGiftsAction));
    _isLocked = true;
  }
  if (_storageManager != nullptr) {
    for (const auto& entity : _entities) _storageManager->AddEntity(*entity);
  }
  if (!StartFlight()) {
    Log::Warning(Channel::Storage, "The rewards were granted with no HUD counters to fly to");
    return true;
  }
  return false;
}

bool FlyGiftsAction::StartFlight() {
  // The currency flights come with the effects service; until it runs there
  // is nothing to fly to.
  return false;
}

void FlyGiftsAction::OnFlyComplete() {
  Unsubscribe();
  Complete(true);
}

void FlyGiftsAction::Unsubscribe() {
  _isSubscribed = false;
}

void FlyGiftsAction::Dispose() {
  Unsubscribe();
  if (_isLocked && _inputManager != nullptr) _inputManager->UnlockTouches(typeid(FlyGiftsAction));
  _isLocked = false;
  ActionBase::Dispose();
}

}  // namespace game
