#pragma once
// Window BuyBooster: one booster for gems, opened on a booster the player
// has none of.
//
//   _windowManager->Open(WindowPopUp::BuyBooster, Arguments(boosterCard, BuyType::InLobby));
//
// args: [std::shared_ptr<BoosterModel> (the booster card), BuyType (InGame
// when absent)]. The booster's bank row gives the offer: before a level its
// Count for its Price; during a level the apple and ice-cream boosters the
// same, any other booster one for the row's PriceInGame. Bought: the
// booster flies to the HUD, before a level it is also chosen for the level,
// and the popup closes. Short of gems: the one-booster deal when it is
// offered for this price, else the bank (the running deal first); the popup
// stays. While the deal service is its stand-in the popup does not ask it.
// A booster with no bank row is not sold: a warning and the popup
// closes. The gems count follows the store.
//
// Injected: GameConfig, StorageManager, SpriteManager, LocalizationManager,
// OfflineModeManager, BoosterManager, PurchaseDealBoostersManager.
#include <memory>

#include "Main/Core/Arguments.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/BoosterManager/BuyType.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/BoosterModel.h"
#include "Main/UI/Popups/BuyBooster/BuyBoosterPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class BoosterManager;
class GameConfig;
class LocalizationManager;
class OfflineModeManager;
class PurchaseDealBoostersManager;
class SpriteManager;
class StorageManager;
struct BankBoostersInfo;

class BuyBoosterPopupMediator : public BaseWindowMediator<BuyBoosterPopupView> {
 public:
  void Initialize(const Arguments& args) override;
  const BuyBoosterModel* Model() const { return _model.get(); }
  BuyType GetBuyType() const { return _buyType; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  const BankBoostersInfo* Row(EntityType type) const;
  void OnInputReceived(BuyBoosterInput input, const std::any& arg);
  void OnEntityChanged(EntityType type);
  void Buy();
  // The booster deal's corner is offered for this booster and price.
  bool CanOfferDeal() const;

  GameConfig* _gameConfig = nullptr;
  StorageManager* _storageManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  BoosterManager* _boosterManager = nullptr;
  PurchaseDealBoostersManager* _purchaseDealBoostersManager = nullptr;

  std::shared_ptr<BoosterModel> _boosterModel;
  BuyType _buyType = BuyType::InGame;
  std::shared_ptr<BuyBoosterModel> _model;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BuyBoosterPopupMediator, "Game.UI.BuyBoosterPopupMediator")
