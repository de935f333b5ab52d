/*
 * Runs the bank window: the arguments choose the start tab, Show fills the shared parts and
 * switches to it, and tab pages are built on demand. _prevTab remembers the last tab asked for and
 * filters repeated requests. Hide plays the closing animation and lets go of the currency model.
 */
#include "Main/UI/Bank/BankPopupMediator.h"

#include <memory>

#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/Bank/BankBoostersTabMediator.h"
#include "Main/UI/Bank/BaseBankGemsTabMediator.h"
#include "Main/UI/CurrencyView.h"

namespace game {

void BankPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediatorWithTabs<BankPopupView, BankTab>::CollectInjectFields(inject);
  inject.Fields(&BankPopupMediator::_prefabManager, &BankPopupMediator::_storageManager,
                &BankPopupMediator::_localizationManager, &BankPopupMediator::_hintManager);
}

// Both arguments are optional: with none, the bank starts on Gems and the boosters tab stays open
// to the player.
void BankPopupMediator::Initialize(const Arguments& args) {
  const BankTab* tab = args.TryGet<BankTab>(0);
  _starTab = tab != nullptr ? *tab : BankTab::Gems;
  const bool* inactive = args.TryGet<bool>(1);
  _isBoostersInactive = inactive != nullptr && *inactive;
}

void BankPopupMediator::Show() {
  BaseWindowMediatorWithTabs::Show();
  // Forgetting the last tab lets the switch below through even when the bank reopens on the tab it
  // closed with.
  _prevTab.reset();
  BankPopupView* view = View();
  if (view == nullptr) return;
  if (_storageManager != nullptr && view->CurrencyView() != nullptr)
    view->CurrencyView()->SetModel(_storageManager->SharedCurrencyModel());
  auto text = [this](const char* key) {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  view->SetTexts(text("gems"), text("boosters"), text("bank_remove_ads"));
  SwitchToTab(_starTab);
  // Comes after the switch, because it needs the tab that is now current.
  view->PlayOpening(CurrentTab());
}

void BankPopupMediator::Hide() {
  if (BankPopupView* view = View()) view->PlayClosing();
  BaseWindowMediatorWithTabs::Hide();
  // The view is fetched again, since the base Hide has run in between and the earlier pointer may
  // no longer hold.
  if (BankPopupView* view = View(); view != nullptr && view->CurrencyView() != nullptr)
    view->CurrencyView()->SetModel(nullptr);
}

// Not a pure query: it records the tab as it answers, so asking for Gems twice after opening gives
// true, then false.
bool BankPopupMediator::IsAccessSwitchToTab(BankTab tab) {
  if (_prevTab && *_prevTab == tab) return false;
  _prevTab = tab;
  return !(_isBoostersInactive && tab == BankTab::Boosters);
}

std::shared_ptr<Mediator<>> BankPopupMediator::CreateMediator(BankTab tab) {
  BankPopupView* view = View();
  if (view == nullptr || _prefabManager == nullptr) return nullptr;
  std::shared_ptr<Mediator<>> page;
  const char* path = kGemsPrefabPath;
  // Every tab other than Gems gets the boosters page, so a new BankTab value needs its own branch
  // here.
  if (tab == BankTab::Gems) {
    page = std::make_shared<BaseBankGemsTabMediator>(this);
  } else {
    page = std::make_shared<BankBoostersTabMediator>(this);
    path = kBoostersPrefabPath;
  }
  page->Mediate(_prefabManager->Get(path, true, PrefabPriority::Normal), view->TabContainer());
  return page;
}

void BankPopupMediator::ChangeTabs(BankTab previousTab, BankTab newTab) {
  BaseWindowMediatorWithTabs::ChangeTabs(previousTab, newTab);
  if (BankPopupView* view = View()) view->SetActiveButton(newTab);
  // An open hint belongs to the tab being left, so it is closed with the change.
  if (_hintManager != nullptr) _hintManager->Close();
}

void BankPopupMediator::SetFreeBurnProofer() {
  SET_FREE_BOOSTER_BURN_PROOFER.Invoke();
}

}  // namespace game
