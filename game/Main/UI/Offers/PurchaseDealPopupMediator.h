#pragma once
// Window PurchaseDealPopup: the running timed deal with its countdown. Its
// reward icons stand in two rows: up to 4 in the top row; 5 or 6 as 3 over
// the rest; 7 or more as 4 over the rest (a row of exactly 3 spaced 55,
// others 40). With no deal available it closes at once and builds nothing;
// when the deal ends while it is open it closes at the next second. A
// purchase that completes while it shows is granted through the rewards
// popup, the deal marked bought and the popup closed, once: one another
// open popup committed already is left alone.
//
// Injected: PurchaseDealManager, PaymentManager, StorageManager,
// LocalizationManager, SpriteManager, Timer.
#include <memory>

#include "Main/Config/PurchaseDealPackInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/PaymentManager/PaymentResult.h"
#include "Main/UI/Offers/OfferRewardIcons.h"
#include "Main/UI/Offers/PurchaseDealPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class LocalizationManager;
class PaymentManager;
class PurchaseDealManager;
class SpriteManager;
class StorageManager;
class Timer;

class PurchaseDealPopupMediator : public BaseWindowMediator<PurchaseDealPopupView> {
 public:
  static constexpr const char* kPathBackgroundPurchaseDeal = "PurchaseDeal/{0}";
  static constexpr int kMinCountEntity = 4;
  static constexpr int kMiddleCountEntity = 5;
  static constexpr int kMaxCountEntity = 6;
  static constexpr int kMinCountInRow = 3;
  static constexpr int kMaxCountInRow = 4;
  static constexpr float kMinSpacing = 40.0f;
  static constexpr float kMaxSpacing = 55.0f;

  SoundType OpenSound() const override { return SoundType::SpecialSoundPDOpen; }
  SoundType CloseSound() const override { return SoundType::SpecialSoundPDClose; }
  const PurchaseDealPopupModel* Model() const { return _model.get(); }
  const OfferRewardIcons& Icons() const { return _icons; }
  // How many of n icons the top row takes.
  static size_t TopRowCount(size_t n);
  void OnPaymentSucceeded(const PaymentResult& result);

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;

 private:
  void OnInputReceived(PurchaseDealPopupInputs input, const std::any& arg);
  void OnOneSecondTick();
  void PlaceIcons(PurchaseDealPopupView& view);

  PurchaseDealManager* _purchaseDealManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  StorageManager* _storageManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  Timer* _timer = nullptr;

  std::shared_ptr<const PurchaseDealPackInfo> _currentPurchaseDealPackInfo;
  std::shared_ptr<PurchaseDealPopupModel> _model;
  OfferRewardIcons _icons;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealPopupMediator, "Game.UI.PurchaseDealPopupMediator")
