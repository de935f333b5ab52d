#pragma once
// Window NoAdsPopup: the plain no-ads product and, beside it, a bundle: the
// running purchase deal while one is available, the no-ads pack otherwise.
// A tap on the bundle buys what is the bundle at that moment (the deal's
// end turns it into the no-ads pack). A purchase that completes while the
// popup shows closes it and is granted through the rewards popup, once:
// one another open popup committed already is left alone.
//
// Injected: AdsManager, PurchaseDealManager, PaymentManager, StorageManager,
// LocalizationManager, SpriteManager.
#include <memory>

#include "Main/Config/PacksInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/PaymentManager/PaymentResult.h"
#include "Main/UI/Offers/NoAdsPopupView.h"
#include "Main/UI/Offers/OfferRewardIcons.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class AdsManager;
class LocalizationManager;
class PaymentManager;
class PurchaseDealManager;
class SpriteManager;
class StorageManager;

class NoAdsPopupMediator : public BaseWindowMediator<NoAdsPopupView> {
 public:
  const NoAdsPopupModel* Model() const { return _model.get(); }
  const OfferRewardIcons& Icons() const { return _icons; }
  void OnPaymentSucceeded(const PaymentResult& result);

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;

 private:
  // The running deal while one is available, else the no-ads pack.
  std::shared_ptr<const PacksInfo> Bundle() const;
  void OnInputReceived(NoAdsPopupInputs input, const std::any& arg);

  AdsManager* _adsManager = nullptr;
  PurchaseDealManager* _purchaseDealManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  StorageManager* _storageManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  SpriteManager* _spriteManager = nullptr;

  std::shared_ptr<NoAdsPopupModel> _model;
  OfferRewardIcons _icons;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NoAdsPopupMediator, "Game.UI.NoAdsPopupMediator")
