#pragma once
// What the two want-more popups share: a "sure" tap shows the rewarded ad of
// the popup's placement; when that placement's ad pays (and only then) the
// popup grants the placement's reward through the rewards popup, records the
// watch and closes, in the order the popup gives. TView is the popup's view,
// TModel its model, TInput its input enumeration.
//
// Injected: AdsManager, StorageManager, LocalizationManager, GameConfig.
#include <memory>
#include <string>

#include "Main/Config/ADSInfo.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

template <class TView, class TModel, class TInput>
class WantMorePopupMediator : public BaseWindowMediator<TView> {
 protected:
  // The placement's record, the title's text key, the currency granted.
  virtual ADSInfo Info() const = 0;
  virtual const char* TitleKey() const = 0;
  virtual EntityType Currency() const = 0;
  // Close first, then grant and record (else grant, record, close).
  virtual bool ClosesFirst() const = 0;

  void CollectInjectFields(Inject& inject) const override {
    BaseWindowMediator<TView>::CollectInjectFields(inject);
    inject.Fields(&WantMorePopupMediator::_adsManager, &WantMorePopupMediator::_storageManager,
                  &WantMorePopupMediator::_localizationManager, &WantMorePopupMediator::_gameConfig);
  }

  void Show() override {
    TView* view = this->View();
    if (view == nullptr) return;
    auto model = std::make_shared<TModel>();
    model->LocalizationTitle = Text(TitleKey());
    model->LocalizationBtn = Text("sure");
    view->SetModel(model);
    view->INPUT_RECEIVED.Add({this, &WantMorePopupMediator::OnInput});
    if (_adsManager != nullptr) _adsManager->REWARDED_ADS_WATCHED.Add({this, &WantMorePopupMediator::OnWatched});
  }

  void Hide() override {
    if (TView* view = this->View()) {
      view->INPUT_RECEIVED.Remove({this, &WantMorePopupMediator::OnInput});
      view->SetModel(nullptr);
    }
    if (_adsManager != nullptr) _adsManager->REWARDED_ADS_WATCHED.Remove({this, &WantMorePopupMediator::OnWatched});
  }

  AdsManager* _adsManager = nullptr;
  StorageManager* _storageManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  GameConfig* _gameConfig = nullptr;

 private:
  std::string Text(const char* key) const {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  }

  void OnInput(TInput, const std::any&) {
    if (_adsManager != nullptr) _adsManager->TryToShowRewarded(Info().Name);
  }

  void OnWatched(std::string placement) {
    const ADSInfo info = Info();
    if (placement != info.Name) return;
    if (ClosesFirst()) this->CloseThis();
    if (_storageManager != nullptr)
      _storageManager->ShowEntities({std::make_shared<Entity>(Currency(), info.Reward)}, nullptr, false);
    if (_adsManager != nullptr) _adsManager->SetCap(info.Name);
    if (!ClosesFirst()) this->CloseThis();
  }
};

}  // namespace game
