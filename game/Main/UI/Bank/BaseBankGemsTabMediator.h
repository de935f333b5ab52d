#pragma once
// The gems tab of the bank: the configured packs in pages (BankPackPages),
// a tap buys a pack or turns to the next page, and a purchase that completes
// while the tab shows is granted through a reward window and committed (one
// that another open popup committed already is left alone).
//
// Injected: PrefabManager, PaymentManager, LocalizationManager,
// SpriteManager, StorageManager, GameConfig, Timer, PurchaseDealManager.
// Main thread only.
#include <memory>
#include <vector>

#include "Main/Config/PacksInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/PaymentManager/PaymentResult.h"
#include "Main/UI/Bank/BankGemsTabView.h"
#include "Main/UI/Bank/BankPackPages.h"
#include "Main/UI/Bank/IBankMediator.h"

namespace game {

class BankPopupMediator;
class GameConfig;
class LocalizationManager;
class PaymentManager;
class PrefabManager;
class PurchaseDealManager;
class SpriteManager;
class StorageManager;
class Timer;

class BaseBankGemsTabMediator : public Mediator<BankGemsTabView>, public IBankMediator {
 public:
  static constexpr float kOffsetBetweenElements = 40.0f;
  static constexpr float kSmallPackOffset = 10.0f;

  explicit BaseBankGemsTabMediator(BankPopupMediator* bank) : _bank(bank) {}

  Mediator<>* CurrentMediator() override;
  const std::vector<std::shared_ptr<const PacksInfo>>& CurrentPacksInfo() const override;
  virtual float OffsetBetweenElements() const { return kOffsetBetweenElements; }
  virtual float SmallPackOffset() const { return kSmallPackOffset; }
  // When the last pack of the page has faded in.
  float GetLastFadeTime() const { return static_cast<float>(_pages.CountPacks()) / 5.0f; }
  int PageIndex() const { return _pageIndex; }
  const BankPackPages& Pages() const { return _pages; }

  void OnButtonClick(std::shared_ptr<const PacksInfo> pack);
  void OnPaymentSucceeded(const PaymentResult& result);

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void SetBankPacks();
  void OnOneSecondTick();
  BankPackPages::Services Services() const;

  BankPopupMediator* _bank = nullptr;
  PrefabManager* _prefabManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  StorageManager* _storageManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  Timer* _timer = nullptr;
  PurchaseDealManager* _purchaseDealManager = nullptr;
  BankPackPages _pages;
  int _pageIndex = 0;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseBankGemsTabMediator, "Game.UI.BaseBankGemsTabMediator")
