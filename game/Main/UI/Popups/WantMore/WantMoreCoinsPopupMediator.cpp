/*
 * Answers the shared want-more flow's questions for coins: which ad placement to use and which
 * currency to grant.
 */
#include "Main/UI/Popups/WantMore/WantMoreCoinsPopupMediator.h"

#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"

namespace game {

void WantMoreCoinsPopupMediator::CollectInjectFields(Inject& inject) const {
  // Keep the base call: it injects the ads, storage, localization and config services.
  WantMorePopupMediator::CollectInjectFields(inject);
  inject.Fields(&WantMoreCoinsPopupMediator::_coinsProvider);
}

ADSInfo WantMoreCoinsPopupMediator::Info() const {
  return _gameConfig != nullptr ? _gameConfig->WantMoreCoinsInfo() : ADSInfo{};
}

EntityType WantMoreCoinsPopupMediator::Currency() const {
  return _coinsProvider != nullptr ? _coinsProvider->GetCurrentCoinsType() : EntityType::CoinsUSA;
}

}  // namespace game
