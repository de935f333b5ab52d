#pragma once
// In the lobby: a player who leaves the bank without a purchase and without
// a booster change is offered more gems for a rewarded ad
// ("bank_exit_lobby_but", WantMoreDiamondsPopup). When the placement is not
// available at the lobby's start the module only waits for the end of the
// visit; once the want-more-gems ad has been watched up to the placement's
// cap it disposes itself. The placement is asked without starting its
// cool-down, and for real only right before the offer opens. Nothing opens
// while the game runs faster than normal. Dispose may come twice (itself,
// then the lobby).
//
// Injected: WindowManager, AdsManager, PaymentManager, StorageManager,
// GameConfig.
#include <string>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class AdsManager;
class GameConfig;
class PaymentManager;
class StorageManager;
class WindowManager;
struct PaymentResult;

class MoreDiamondsModule : public Module<> {
 public:
  static constexpr const char* kNamePlace = "bank_exit_lobby_but";

  void Initialize() override;
  void Dispose() override;
  bool IsDisposed() const { return _isDisposed; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnRewardedAdsWatched(std::string key);
  void OnPaymentSucceeded(const PaymentResult& result);
  void OnWindowOpened(WindowPopUp window);
  void OnWindowClosed(WindowPopUp window);
  void OnEntityChanged(EntityType type);

  WindowManager* _windowManager = nullptr;
  AdsManager* _adsManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  StorageManager* _storageManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  bool _bankOpened = false;
  bool _paymentInsideBankSucceed = false;
  bool _isBoughtBooster = false;
  bool _isWatching = false;
  bool _isOffering = false;
  bool _isDisposed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoreDiamondsModule, "Game.Lobby.MoreDiamondsModule")
