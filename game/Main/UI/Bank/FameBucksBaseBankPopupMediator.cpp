/*
 * Fills the fame-bucks bank when it is shown and empties it when it is hidden. Show draws the
 * packs first, then subscribes to payments, hands the view its models and places the coming-soon
 * panel, whose position and delay are read from the pages just laid out. Taps and payments go
 * through BankPackPages, and a page turn or a granted purchase comes back to SetBankPacks. Hide
 * releases the views, unsubscribes and detaches the models.
 */
#include "Main/UI/Bank/FameBucksBaseBankPopupMediator.h"

#include "Main/Config/GameConfig.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/CurrencyView.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

void FameBucksBaseBankPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<FameBucksBankPopupView>::CollectInjectFields(inject);
  inject.Fields(
      &FameBucksBaseBankPopupMediator::_prefabManager, &FameBucksBaseBankPopupMediator::_paymentManager,
      &FameBucksBaseBankPopupMediator::_localizationManager, &FameBucksBaseBankPopupMediator::_spriteManager,
      &FameBucksBaseBankPopupMediator::_storageManager, &FameBucksBaseBankPopupMediator::_gameConfig,
      &FameBucksBaseBankPopupMediator::_purchaseDealManager);
}

const std::vector<std::shared_ptr<const PacksInfo>>& FameBucksBaseBankPopupMediator::CurrentPacksInfo()
    const {
  // Static because the method returns a reference, which has to outlive the call.
  static const std::vector<std::shared_ptr<const PacksInfo>> none;
  return _gameConfig != nullptr ? _gameConfig->FameBucksPacks() : none;
}

BankPackPages::Services FameBucksBaseBankPopupMediator::Services() const {
  return {_prefabManager, _paymentManager, _localizationManager,
          _spriteManager, _storageManager, _purchaseDealManager};
}

std::shared_ptr<FameBucksPopupModel> FameBucksBaseBankPopupMediator::CreateModel() const {
  auto model = std::make_shared<FameBucksPopupModel>();
  // Without a localization manager the key itself becomes the text, so the title would read
  // "vip_bank".
  auto text = [this](const char* key) {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  model->LocalizationTitle = text("vip_bank");
  model->LocalizationComingSoon = text("coming_soon");
  return model;
}

void FameBucksBaseBankPopupMediator::Show() {
  FameBucksBankPopupView* view = View();
  if (view == nullptr) return;
  _pageIndex = 0;
  SetBankPacks();
  if (_paymentManager != nullptr)
    _paymentManager->PAYMENT_SUCCEEDED.Add({this, &FameBucksBaseBankPopupMediator::OnPaymentSucceeded});
  _model = CreateModel();
  view->SetModel(_model);
  if (_storageManager != nullptr && view->CurrencyView() != nullptr)
    view->CurrencyView()->SetModel(_storageManager->SharedCurrencyModel());
  // Has to follow SetBankPacks, which sets the column, row and pack count used here.
  PlaceComingSoon(*view);
}

void FameBucksBaseBankPopupMediator::PlaceComingSoon(FameBucksBankPopupView& view) {
  engine::CanvasGroup* panel = view.ComingSoon();
  if (panel == nullptr) return;
  engine::Transform* transform = panel->GetTransform();
  engine::Transform* anchor = view.GetStartPosition();
  float height = 0.0f;
  if (engine::RectTransform* rect = panel->GetGameObject()->GetRectTransform())
    height = rect->GetRect().height;
  float y = anchor != nullptr ? anchor->LocalPosition().y : 0.0f;
  const int b = _pages.VerticalIndex();
  // The panel's centre is moved half its height from the anchor, up for an odd vertical index and
  // down for an even one. With the anchor at 50 and a height of 200, index 1 gives 150 and index 2
  // gives -50.
  y += (b % 2 == 1 ? 0.5f : -0.5f) * height;
  transform->SetLocalPosition(engine::Vector3(_pages.XPosition(), y, 0));
  // Starts invisible and waits for the packs: GetLastFadeTime is a fifth of a second per pack, so
  // 7 packs delay the fade by 1.4 s. The id is the panel's transform, which Hide uses to kill the
  // fade.
  panel->SetAlpha(0.0f);
  engine::UiTweens::Fade(panel, 1.0f, kFadeDuration).SetDelay(GetLastFadeTime()).SetId(transform);
}

void FameBucksBaseBankPopupMediator::Hide() {
  FameBucksBankPopupView* view = View();
  if (view != nullptr) _pages.ReleasePackViews(*view);
  if (_paymentManager != nullptr)
    _paymentManager->PAYMENT_SUCCEEDED.Remove({this, &FameBucksBaseBankPopupMediator::OnPaymentSucceeded});
  _model.reset();
  // The steps above also run without a view, so the payment subscription and the model are dropped
  // either way.
  if (view == nullptr) return;
  view->SetModel(nullptr);
  if (view->CurrencyView() != nullptr) view->CurrencyView()->SetModel(nullptr);
  if (engine::CanvasGroup* panel = view->ComingSoon()) {
    // Killed before the alpha is cleared, or a fade still waiting or running would bring the panel
    // back.
    engine::Tweens::Kill(panel->GetTransform());
    panel->SetAlpha(0.0f);
  }
}

void FameBucksBaseBankPopupMediator::SetBankPacks() {
  FameBucksBankPopupView* view = View();
  if (view == nullptr) return;
  _pages.SetBankPacks(*view, Services(), CurrentPacksInfo(), _pageIndex, OffsetBetweenElements(),
                      {this, &FameBucksBaseBankPopupMediator::OnButtonClick});
}

void FameBucksBaseBankPopupMediator::OnButtonClick(std::shared_ptr<const PacksInfo> pack) {
  // Only a true result advances the page; a null pack or a false result leaves the current one as
  // it is.
  if (!pack || !BankPackPages::BuyOrTurnPage(Services(), *pack)) return;
  ++_pageIndex;
  SetBankPacks();
}

void FameBucksBaseBankPopupMediator::OnPaymentSucceeded(const PaymentResult& result) {
  // The redraw keeps _pageIndex, so the player stays on the page where the purchase was made.
  BankPackPages::GrantPurchase(Services(), result, [this] { SetBankPacks(); });
}

}  // namespace game
