#pragma once
// Grants rewards and flies their icons to the HUD: every entity goes into
// the store first (before any icon moves), then one currency flight starts,
// to the dropdown HUD over an open window or to the HUD counters; the first
// flight end completes the action. A key also flies one Rewards icon to the
// chest on the map. Touches stay locked while it runs.
//
//   lobby->AddAction(std::make_shared<FlyGiftsAction>(rewards, true));
//
// An entry with a negative count (or none) is skipped with an error line
// before anything is locked; with nothing to fly to (no effects module runs,
// or no HUD counter for any of the kinds) it grants, logs a warning and ends
// at once, so a queue never waits on it. While no dropdown HUD listens, a
// flight over an open window goes to the HUD counters.
//
// Injected: WindowManager, EffectManager, UILinkManager,
// ExtendedStorageManager, InputManager.
#include <memory>
#include <vector>

#include "Main/Core/ActionBase.h"
#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"

namespace game {

class EffectManager;
class ExtendedStorageManager;
class InputManager;
class UILinkManager;
class WindowManager;

class FlyGiftsAction : public ActionBase {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;
  static constexpr float kSize = 120.0f;

  // The entities are copied.
  FlyGiftsAction(const EntityList& entities, bool isSimultaneously);

  const EntityList& Entities() const { return _entities; }
  bool IsSimultaneously() const { return _isSimultaneously; }
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  bool Do() override;

  WindowManager* _windowManager = nullptr;
  EffectManager* _effectManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  ExtendedStorageManager* _storageManager = nullptr;
  InputManager* _inputManager = nullptr;

 private:
  // Starts the flight; false when there is nothing to fly to.
  bool StartFlight();
  // A HUD counter for one of the kinds that fly (or the fallback counter).
  bool HasHudCounter() const;
  // With a key: one Rewards icon from the played point to the chest.
  void FlyRewardsIcon();
  void OnFlyComplete();
  void Unsubscribe();

  EntityList _entities;
  bool _isSimultaneously;
  bool _isLocked = false;
  bool _isSubscribed = false;
  bool _isInDo = false;
  bool _isFlown = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FlyGiftsAction, "Game.Effects.FlyGiftsAction")
