/*
 * Grants a list of rewards and then shows them flying to the HUD, keeping touches locked
 * meanwhile. Do filters the list, locks, grants and asks EffectManager for the flight, whose end
 * comes back through COMPLETE_FLY_CURRENCY. That end can arrive while Do is still running or
 * later, and the _isInDo and _isFlown flags tell the two cases apart. Dispose drops the listener
 * and releases the lock, so it has to run once the action is over.
 */
#include "Main/Managers/EffectManager/Effects/SequenceActions/FlyGiftsAction.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "LogLib/Log.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudAction.h"
#include "Main/Managers/EffectManager/Effects/CustomCurrencyFlyToHudAction.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics2D/Bounds.h"

namespace game {

FlyGiftsAction::FlyGiftsAction(const EntityList& entities, bool isSimultaneously)
    : _isSimultaneously(isSimultaneously) {
  _entities.reserve(entities.size());
  for (const auto& entity : entities) {
    // A null entry stays null here, so that Do can report it before dropping it.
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
      Log::Error(Channel::Core, "A reward flight skipped an empty entry");
      continue;
    }
    if (entity->Count < 0) {
      Log::Error(Channel::Core, "A reward flight skipped " + std::to_string(entity->Count) + " " +
                                       engine::EnumName(entity->Id) + ": Use SpendEntity instead");
      continue;
    }
    valid.push_back(entity);
  }
  // From here on the list holds no null and no negative count, which the loops below and in the
  // helpers rely on when they dereference entries unchecked. Entities() also returns this shorter
  // list after Do.
  _entities = std::move(valid);
  if (_inputManager != nullptr) {
    _inputManager->LockTouches(typeid(FlyGiftsAction));
    _isLocked = true;
  }
  // The grant does not depend on the flight: when StartFlight returns false, the rewards are
  // already in the store.
  if (_storageManager != nullptr) {
    for (const auto& entity : _entities) _storageManager->AddEntity(*entity);
  }
  FlyRewardsIcon();
  // While this is set, OnFlyComplete only records the end in _isFlown and Do reports it through
  // its return value, instead of calling Complete from inside Do.
  _isInDo = true;
  const bool isStarted = StartFlight();
  _isInDo = false;
  if (!isStarted) {
    Log::Warning(Channel::Core, "The rewards were granted with no HUD counters to fly to");
    return true;
  }
  // A flight with nothing to show ends while it starts: done at once.
  return _isFlown;
}

bool FlyGiftsAction::StartFlight() {
  // A request while no effects module runs would be dropped: nothing flies.
  if (_effectManager == nullptr || _effectManager->EFFECT_ADDED.Count() == 0) return false;
  // Any open window counts, whichever it is.
  const bool isOverWindow = _windowManager != nullptr && _windowManager->CountOpened() > 0;
  // Over a window the flight goes to the dropdown HUD; while none listens it
  // goes to the HUD counters.
  const bool isDropdown = isOverWindow && _effectManager->DROP_DOWN_HUD_FLY.Count() > 0;
  // Checked before subscribing, so a false result leaves no listener behind.
  if (!isDropdown && !HasHudCounter()) return false;
  // The listener must be in place before the request is fired, since a flight with nothing to show
  // ends inside that call and its end would otherwise be missed.
  _effectManager->COMPLETE_FLY_CURRENCY.Add({this, &FlyGiftsAction::OnFlyComplete});
  _isSubscribed = true;
  if (isDropdown) {
    _effectManager->FireCurrencyFlyToDropdownHud(_entities, _isSimultaneously);
  } else {
    _effectManager->FireCurrencyFlyToHud(_entities, _isSimultaneously);
  }
  return true;
}

// An entry counts only with a count above 0 and a kind that flies. Coins with a count of 0 pass
// the filter in Do, yet do not ask for a counter here.
bool FlyGiftsAction::HasHudCounter() const {
  bool isFlying = false;
  for (const auto& entity : _entities) {
    if (entity->Count > 0 && CurrencyFlyToHudAction::IsFlyingKind(entity->Id)) isFlying = true;
  }
  // Nothing that flies (a key alone): the flight ends at once by itself.
  if (!isFlying) return true;
  if (_uiLinkManager == nullptr) return false;
  // A rect with zero extents on both axes is taken as no counter; a size on one axis is enough to
  // count as linked.
  auto isLinked = [this](EntityType kind) {
    const engine::Bounds rect = _uiLinkManager->GetCurrencyRect(kind);
    return rect.extents.x != 0.0f || rect.extents.y != 0.0f;
  };
  // The counter under None is the fallback for every kind, so when it is linked the single kinds
  // need no check.
  if (isLinked(EntityType::None)) return true;
  // One linked kind is enough: with coins linked and another flying kind not, the flight still
  // starts for the whole list.
  for (const auto& entity : _entities) {
    if (entity->Count > 0 && CurrencyFlyToHudAction::IsFlyingKind(entity->Id) && isLinked(entity->Id)) return true;
  }
  return false;
}

// Flies a single icon however many keys were won. It is decoration on top of the grant, so a
// missing manager or missing points just means no icon.
void FlyGiftsAction::FlyRewardsIcon() {
  const bool hasKey = std::any_of(_entities.begin(), _entities.end(),
                                  [](const auto& entity) { return entity->Id == EntityType::Key; });
  if (!hasKey || _uiLinkManager == nullptr || _actionManager == nullptr) return;
  const auto points = _uiLinkManager->GetCurrencyStartEndPosition(EntityType::Rewards);
  if (!points || points->size() < 2) return;
  const engine::Vector3 start = (*points)[0];
  engine::Vector3 end = (*points)[1];
  bool isConvertEnd = false;
  // An end of exactly (0, 0, 0) is read as not set. The centre of the Rewards rect replaces it,
  // and the flag tells the flight that its end came from there.
  if (end == engine::Vector3::Zero()) {
    end = _uiLinkManager->GetCurrencyRect(EntityType::Rewards).center;
    isConvertEnd = true;
  }
  EntityList rewards{std::make_shared<Entity>(EntityType::Rewards, 1)};
  // Not waited for: the chest on the map counts the key when it lands.
  _actionManager->AddAction(std::make_shared<CustomCurrencyFlyToHudAction>(
      rewards, start, end, engine::Vector3(kSize, kSize, kSize), true, true, false, isConvertEnd));
}

// Unsubscribes first, so the end of a later flight cannot complete this action again.
void FlyGiftsAction::OnFlyComplete() {
  Unsubscribe();
  if (_isInDo) {
    _isFlown = true;
    return;
  }
  Complete(true);
}

void FlyGiftsAction::Unsubscribe() {
  if (_isSubscribed && _effectManager != nullptr)
    _effectManager->COMPLETE_FLY_CURRENCY.Remove({this, &FlyGiftsAction::OnFlyComplete});
  _isSubscribed = false;
}

void FlyGiftsAction::Dispose() {
  Unsubscribe();
  // The only release of the lock taken in Do. The flag keeps a second Dispose, or one without a
  // run, from unlocking what this action does not hold.
  if (_isLocked && _inputManager != nullptr) _inputManager->UnlockTouches(typeid(FlyGiftsAction));
  _isLocked = false;
  ActionBase::Dispose();
}

}  // namespace game
