#pragma once
// The currency dropdown HUD: it lies above the windows with every slot off
// screen, and while rewards fly with a window open (EffectManager's
// DROP_DOWN_HUD_FLY) it starts one CurrencyFlyToDropdownHud per flight,
// slides in the slot of each flown kind (a kind no slot lists: the first
// slot) and slides every slot out at that flight's own last landing. The
// lives slot shows the lives model while a flight runs. Hide puts the view
// back on the HUD layer and disposes the flights still running.
//
// Injected: StorageManager, EffectManager, GameView, SpriteManager, Context.
#include <memory>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToDropdownHud.h"
#include "Main/Managers/EffectManager/Effects/IDropdownHudSlots.h"
#include "Main/Managers/LivesManager/LobbyButtonLivesModel.h"
#include "Main/UI/Hud/Lobby/DropdownHudView.h"

namespace game {

class Context;
class EffectManager;
class GameView;
class SpriteManager;
class StorageManager;

class BaseDropdownHudMediator : public Mediator<DropdownHudView>, public IDropdownHudSlots {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  bool IsDropdownHudByEntity(EntityType type) const override;
  DropdownHudSlot GetDropdownHudByEntity(EntityType type) const override;
  void Move(MoveableBehaviour* part, bool isReverse);
  const std::vector<std::shared_ptr<CurrencyFlyToDropdownHud>>& Flights() const { return _actionPool; }

 protected:
  PD_INJECT(IInjectable, &BaseDropdownHudMediator::_storageManager, &BaseDropdownHudMediator::_effectManager,
            &BaseDropdownHudMediator::_gameView, &BaseDropdownHudMediator::_spriteManager,
            &BaseDropdownHudMediator::_context)

  void Show() override;
  void Hide() override;
  // One icon of the action landed; `count` icons of it are still flying.
  virtual void OnReleaseEffect(CurrencyFlyToHudAction* action, EntityType entityType, int count);

  StorageManager* _storageManager = nullptr;
  EffectManager* _effectManager = nullptr;
  GameView* _gameView = nullptr;
  SpriteManager* _spriteManager = nullptr;
  Context* _context = nullptr;
  std::vector<std::shared_ptr<CurrencyFlyToDropdownHud>> _actionPool;
  std::shared_ptr<LobbyButtonLivesModel> _livesModel;

 private:
  void OnDropDownHudFly(const EntityList& entities, bool isSimultaneously);
  void DisposeLiveMediator();
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseDropdownHudMediator, "Game.UI.BaseDropdownHudMediator")
