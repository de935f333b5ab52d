#pragma once
// Window FameBucksBankPopup: the fame-bucks packs of the configuration in
// pages (BankPackPages), a tap buys a pack or turns to the next page, and a
// purchase that completes while the bank shows is granted through the
// rewards popup and committed (one another open popup committed already is
// left alone). A coming-soon panel stands as the next small pack after the
// packs and fades in once they have (GetLastFadeTime). A tap on the dimmed
// background does not close it.
//
// Injected: PrefabManager, PaymentManager, LocalizationManager,
// SpriteManager, StorageManager, GameConfig, PurchaseDealManager.
#include <memory>
#include <vector>

#include "Main/Config/PacksInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/PaymentManager/PaymentResult.h"
#include "Main/UI/Bank/BankPackPages.h"
#include "Main/UI/Bank/FameBucksBankPopupView.h"
#include "Main/UI/Bank/IBankMediator.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class GameConfig;
class LocalizationManager;
class PaymentManager;
class PrefabManager;
class PurchaseDealManager;
class SpriteManager;
class StorageManager;

class FameBucksBaseBankPopupMediator : public BaseWindowMediator<FameBucksBankPopupView>,
                                       public IBankMediator {
 public:
  static constexpr float kOffsetBetweenElements = 40.0f;
  static constexpr float kSmallPackOffset = 10.0f;
  static constexpr float kFadeDuration = 0.2f;

  bool IsAccessClose() const override { return false; }
  Mediator<>* CurrentMediator() override { return this; }
  const std::vector<std::shared_ptr<const PacksInfo>>& CurrentPacksInfo() const override;
  virtual float OffsetBetweenElements() const { return kOffsetBetweenElements; }
  virtual float SmallPackOffset() const { return kSmallPackOffset; }
  // When the last pack of the page has faded in.
  float GetLastFadeTime() const { return static_cast<float>(_pages.CountPacks()) / 5.0f; }
  const BankPackPages& Pages() const { return _pages; }
  const FameBucksPopupModel* Model() const { return _model.get(); }

  void OnButtonClick(std::shared_ptr<const PacksInfo> pack);
  void OnPaymentSucceeded(const PaymentResult& result);

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  std::shared_ptr<FameBucksPopupModel> CreateModel() const;

 private:
  void SetBankPacks();
  // The coming-soon panel as the next small pack, faded in after the packs.
  void PlaceComingSoon(FameBucksBankPopupView& view);
  BankPackPages::Services Services() const;

  PrefabManager* _prefabManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  StorageManager* _storageManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  PurchaseDealManager* _purchaseDealManager = nullptr;
  BankPackPages _pages;
  std::shared_ptr<FameBucksPopupModel> _model;
  int _pageIndex = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FameBucksBaseBankPopupMediator, "Game.UI.FameBucksBaseBankPopupMediator")
