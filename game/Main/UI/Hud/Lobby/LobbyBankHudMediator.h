#pragma once
// The lobby bank button: coins and gems, the fly target of coins, gems and
// every booster and plain reward (None included), the tutorials'
// LobbyBankHudButton. A landing icon jellies its holder (coins, gems) or the
// whole bank (every other kind, a life too). A tap opens the bank through the
// offline routing (OfflineModeManager::OpenBank).
//
// Injected: StorageManager, SpriteManager, OfflineModeManager (and the
// base's services).
#include <memory>

#include "Main/UI/Hud/Lobby/BaseLobbyHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyBankHudView.h"

namespace game {

class OfflineModeManager;
class SpriteManager;
class StorageManager;

class LobbyBankHudMediator : public BaseLobbyHudMediator<LobbyBankHudView> {
 public:
  // The kinds that fly to the bank transform itself.
  static const std::vector<EntityType>& BankTransformKinds();

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnOpenBank();
  void OnFlyToHudEnded(EntityType type);

  StorageManager* _storageManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  bool _isShown = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyBankHudMediator, "Game.UI.LobbyBankHudMediator")
