#pragma once
// The bank (window BankPopUp): a gems tab of packs for money and a boosters
// tab of boosters for gems. Opened with [BankTab] to start on a tab, and
// [BankTab, true] to keep the boosters tab shut. A tap on the dimmed
// background does not close it. The tabs' pages are made the first time
// each is chosen and released when the bank hides.
//
//   _windowManager->Open(WindowPopUp::BankPopUp, Arguments(BankTab::Boosters));
//   bank->SetFreeBurnProofer();     // the tutorial's free burn-proofer offer
//
// Injected: PrefabManager, StorageManager, LocalizationManager, HintManager.
#include <optional>

#include "Main/Core/Inject.h"
#include "Main/Core/OneListener.h"
#include "Main/UI/Bank/BankPopupView.h"
#include "Main/UI/Bank/BankTab.h"
#include "Main/UI/Windows/BaseWindowMediatorWithTabs.h"

namespace game {

class HintManager;
class LocalizationManager;
class PrefabManager;
class StorageManager;

class BankPopupMediator : public BaseWindowMediatorWithTabs<BankPopupView, BankTab> {
 public:
  static constexpr const char* kGemsPrefabPath = "Bank/GemsTab";
  static constexpr const char* kBoostersPrefabPath = "Bank/BoostersTab";

  // The boosters tab's free burn-proofer offer.
  OneListener<> SET_FREE_BOOSTER_BURN_PROOFER;

  void Initialize(const Arguments& args) override;
  bool IsAccessClose() const override { return false; }
  // Offers the burn-proofer for free on the boosters tab.
  void SetFreeBurnProofer();
  BankTab StartTab() const { return _starTab; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  bool IsAccessSwitchToTab(BankTab tab) override;
  std::shared_ptr<Mediator<>> CreateMediator(BankTab tab) override;
  void ChangeTabs(BankTab previousTab, BankTab newTab) override;

 private:
  PrefabManager* _prefabManager = nullptr;
  StorageManager* _storageManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  HintManager* _hintManager = nullptr;
  BankTab _starTab = BankTab::Gems;
  bool _isBoostersInactive = false;
  std::optional<BankTab> _prevTab;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BankPopupMediator, "Game.UI.BankPopupMediator")
