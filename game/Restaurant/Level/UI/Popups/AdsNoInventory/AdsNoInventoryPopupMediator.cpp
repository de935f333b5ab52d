/*
 * Fills the popup's texts from localization keys and turns the try-again input into a request for
 * a rewarded video. Initialize stores the placement, Show hands the view a model and subscribes,
 * and Hide reverses both. The flag that OnInputReceived sets tells OnCLOSE_CLICKED whether to
 * leave the ad-loading popup open.
 */
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryPopupMediator.h"

#include <memory>

#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void AdsNoInventoryPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<AdsNoInventoryPopupView>::CollectInjectFields(inject);
  inject.Fields(&AdsNoInventoryPopupMediator::_localizationManager, &AdsNoInventoryPopupMediator::_adsManager);
}

void AdsNoInventoryPopupMediator::Initialize(const Arguments& args) {
  const std::string* key = args.TryGet<std::string>(0);
  // A null result clears the placement, so one left by an earlier opening is not reused.
  _key = key != nullptr ? std::optional<std::string>(*key) : std::nullopt;
  // Each opening decides anew whether closing also closes the ad-loading
  // popup: a video found by an earlier opening's try-again says nothing
  // about this one.
  _isTryAgain = false;
}

void AdsNoInventoryPopupMediator::Show() {
  AdsNoInventoryPopupView* view = View();
  if (view == nullptr) return;
  auto text = [this](const char* key) {
    // Without a localization manager the key itself is shown, so the title would read
    // "ads_no_inventory_title".
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  auto model = std::make_shared<AdsNoInventoryModel>();
  model->LocalizationTitle = text(kLocalizationTitle);
  model->LocalizationTryAgain = text(kLocalizationTryAgain);
  model->LocalizationTopDescription = text(kLocalizationTopDescription);
  model->LocalizationBottomDescription = text(kLocalizationBottomDescription);
  view->SetModel(model);
  view->INPUT_RECEIVED.Add({this, &AdsNoInventoryPopupMediator::OnInputReceived});
}

void AdsNoInventoryPopupMediator::Hide() {
  AdsNoInventoryPopupView* view = View();
  if (view == nullptr) return;
  view->INPUT_RECEIVED.Remove({this, &AdsNoInventoryPopupMediator::OnInputReceived});
  view->SetModel(nullptr);
}

void AdsNoInventoryPopupMediator::OnInputReceived(AdsNoInventoryInput input, const std::any&) {
  if (input != AdsNoInventoryInput::TryAgainInput || _adsManager == nullptr) return;
  const std::string key = _key.value_or(std::string());
  _adsManager->TryToShowRewarded(key);
  // The request goes out before this check; with no video ready the popup stays and the flag is
  // unchanged, so the player can press again.
  if (!_adsManager->IsVideoAvailable(key)) return;
  // Set before CloseThis, so that whatever the close runs already sees it.
  _isTryAgain = true;
  CloseThis();
}

void AdsNoInventoryPopupMediator::OnCLOSE_CLICKED() {
  BaseWindowMediator<AdsNoInventoryPopupView>::OnCLOSE_CLICKED();
  if (!_isTryAgain && _windowManager != nullptr) _windowManager->Close(WindowPopUp::AdsLoading);
}

}  // namespace game
