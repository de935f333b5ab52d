#pragma once
// The no-ads offer button of the left column: shown while the offer is
// available, tested again after every payment; opens the no-ads popup. The
// column puts it under its layout (SetParent); it returns to its own parent
// when hidden.
//
// Injected: AdsManager, PaymentManager (and the base's services).
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"
#include "Main/UI/Hud/Lobby/NoAdsHudView.h"
#include "Main/UI/Hud/Lobby/ParentKeeper.h"

namespace game {

class AdsManager;
class PaymentManager;
struct PaymentResult;

class NoAdsHudMediator : public LobbyWindowButtonHudMediator<NoAdsHudView> {
 public:
  void SetParent(engine::Transform* parent) { _parent.SetParent(View(), parent); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  WindowPopUp Window() const override { return WindowPopUp::NoAdsPopup; }
  bool IsAvailable() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void OnPaymentSucceeded(const PaymentResult& result);

  AdsManager* _adsManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  ParentKeeper _parent;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NoAdsHudMediator, "Game.UI.NoAdsHudMediator")
